// Records the texts handed to ShowMessage while it lives, in place of showing them.
#pragma once

#include "Messages.h"

#include <string>
#include <utility>
#include <vector>

class MessageRecorder {
public:
    MessageRecorder()
        : FSaved(SetMessageHandler([this](std::string_view Text) { FTexts.emplace_back(Text); })) {}
    ~MessageRecorder() { SetMessageHandler(std::move(FSaved)); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const std::vector<std::string>& Texts() const { return FTexts; }

private:
    std::vector<std::string> FTexts;
    MessageHandler FSaved;
};
