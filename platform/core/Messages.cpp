/*
 * Sends messages through a handler kept in one shared seam, stderr by default.
 */
#include "Messages.h"

#include "Seam.h"

#include <cstdio>

namespace {

void WriteToStderr(std::string_view Text) {
    // The view may lack a terminating NUL, so its size bounds the write.
    std::fwrite(Text.data(), 1, Text.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

TSeam<void(std::string_view)>& Messages() {
    // Built on first use, so static initialisers elsewhere can already show messages.
    static TSeam<void(std::string_view)> Seam(WriteToStderr);
    return Seam;
}

} // namespace

void ShowMessage(std::string_view Text) { Messages().Current()(Text); }

MessageHandler SetMessageHandler(MessageHandler Handler) {
    return Messages().Replace(std::move(Handler));
}
