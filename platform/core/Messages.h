// Messages shown to the user.
//
// Every message goes through one replaceable handler, so that the window layer can show a modal
// box and a test can record the text instead of waiting for a person.
#pragma once

#include <functional>
#include <string>
#include <string_view>

using MessageHandler = std::function<void(std::string_view Text)>;

// Shows the text; returns when the user has read it.
void ShowMessage(std::string_view Text);

// Installs the handler that ShowMessage calls and returns the one it replaces. An empty handler
// restores the default, which writes the text as one line to the standard error stream.
MessageHandler SetMessageHandler(MessageHandler Handler);
