#include "Messages.h"

#include <cstdio>
#include <utility>

namespace {

void WriteToStderr(std::string_view Text) {
    std::fwrite(Text.data(), 1, Text.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

MessageHandler& CurrentHandler() {
    static MessageHandler Handler = WriteToStderr;
    return Handler;
}

} // namespace

void ShowMessage(std::string_view Text) {
    // A copy, so that a handler that replaces itself while it runs stays alive until it returns.
    const MessageHandler Handler = CurrentHandler();
    Handler(Text);
}

MessageHandler SetMessageHandler(MessageHandler Handler) {
    if (!Handler) Handler = WriteToStderr;
    return std::exchange(CurrentHandler(), std::move(Handler));
}
