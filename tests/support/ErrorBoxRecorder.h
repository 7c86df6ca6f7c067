// Records the texts of the error boxes while it lives, in place of showing them.
#pragma once

#include "Dialogs.h"

#include <string>
#include <utility>
#include <vector>

class ErrorBoxRecorder {
public:
    ErrorBoxRecorder()
        : FSaved(SetErrorBoxHandler([this](const std::string& T) { FTexts.push_back(T); })) {}
    ~ErrorBoxRecorder() { SetErrorBoxHandler(std::move(FSaved)); }
    ErrorBoxRecorder(const ErrorBoxRecorder&) = delete;
    ErrorBoxRecorder& operator=(const ErrorBoxRecorder&) = delete;

    const std::vector<std::string>& Texts() const { return FTexts; }

private:
    std::vector<std::string> FTexts;
    ErrorBoxHandler FSaved;
};
