// The shell's "Open": a document or a web address handed to the program that the desktop has
// for it (the web browser for an address or an ".htm" file).
//
// The request goes through a replaceable handler, so that a test reads what would be opened
// instead of a browser appearing. The Windows call's owner window has no counterpart: the
// desktop's program opens in a window of its own and this side shows nothing.
#pragma once

#include <functional>
#include <string>

// Show flag of a window opened normally.
constexpr int SW_SHOWNORMAL = 1;

// What ShellExecuteA answers when it fails: no such file, no program for it.
constexpr int SE_ERR_FNF = 2;
constexpr int SE_ERR_NOASSOC = 31;

struct ShellRequest {
    std::string Operation; // "Open"; empty for the default, which is "Open" as well
    std::string File;      // an absolute path or an absolute address such as https://...
    std::string Parameters;
    std::string Directory;
    int ShowCmd = SW_SHOWNORMAL;
};

// More than 32 when the desktop took the request, otherwise one of the errors above.
using ShellHandler = std::function<int(const ShellRequest&)>;
ShellHandler SetShellHandler(ShellHandler Handler);

// Null texts count as empty. Only "Open" (in any letter case) is known; a relative path is not
// looked for in the current folder. Parameters and a directory mean nothing to a document that
// the desktop opens and are not passed on.
int ShellExecuteA(const char* Operation, const char* File, const char* Parameters,
                  const char* Directory, int ShowCmd);
