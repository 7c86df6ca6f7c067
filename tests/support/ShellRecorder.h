// Records what the shell's "Open" and the program starter are asked for while it lives, in
// place of opening a browser or starting a program.
#pragma once

#include "ProgramStarter.h"
#include "Shell.h"

#include <string>
#include <utility>
#include <vector>

// Each of the two recorders installs a handler that appends every request to its own list and
// returns a fixed number, and its destructor puts the earlier handler back. Nested recorders of
// one kind must end in reverse order, or a handler pointing to a destroyed recorder is put back.
class ShellRecorder {
public:
    ShellRecorder()
        : FSaved(SetShellHandler([this](const ShellRequest& Request) {
              FRequests.push_back(Request);
              return 42;
          })) {}
    ~ShellRecorder() { SetShellHandler(std::move(FSaved)); }
    // The installed handler captures this object's address, so the recorder must stay where it was
    // built.
    ShellRecorder(const ShellRecorder&) = delete;
    ShellRecorder& operator=(const ShellRecorder&) = delete;

    const std::vector<ShellRequest>& Requests() const { return FRequests; }

private:
    std::vector<ShellRequest> FRequests;
    ShellHandler FSaved;
};

struct ProgramStart {
    std::string CommandLine;
    unsigned CmdShow = 0;
};

class ProgramStartRecorder {
public:
    ProgramStartRecorder()
        : FSaved(SetProgramStarter([this](const std::string& CommandLine, unsigned CmdShow) {
              FStarts.push_back({CommandLine, CmdShow});
              return 33u;
          })) {}
    ~ProgramStartRecorder() { SetProgramStarter(std::move(FSaved)); }
    ProgramStartRecorder(const ProgramStartRecorder&) = delete;
    ProgramStartRecorder& operator=(const ProgramStartRecorder&) = delete;

    const std::vector<ProgramStart>& Starts() const { return FStarts; }

private:
    // Declared before FSaved, whose initialiser installs the handler that appends here, so the
    // list already exists by then.
    std::vector<ProgramStart> FStarts;
    ProgramStarter FSaved;
};
