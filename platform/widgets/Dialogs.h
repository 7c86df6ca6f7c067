// The window side of messages: ShowMessage as a modal box and the default handler's error box.
//
// Each box goes through a replaceable handler, so that a test reads the text and answers the
// box instead of a person.
#pragma once

#include <functional>
#include <string>

// Routes ShowMessage to a modal box with the text and one OK button, titled with the
// application's title.
void InstallMessageBox();

// The box of the default exception handler: the text with an error icon and one OK button.
using ErrorBoxHandler = std::function<void(const std::string& Text)>;
void ShowErrorBox(const std::string& Text);
// Installs the handler that ShowErrorBox calls and returns the one it replaces; an empty
// handler restores the modal box.
ErrorBoxHandler SetErrorBoxHandler(ErrorBoxHandler Handler);
