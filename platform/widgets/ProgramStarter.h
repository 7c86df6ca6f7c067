// The program starter and the system folder, as far as the program needs them: the system's
// tool programs, the calculator "calc.exe" and the painting program "mspaint.exe".
//
// This system has no Windows folder. GetSystemDirectoryA gives its name all the same, and the
// starter knows the tool programs in it by a table: each stands for the first desktop program
// of its list that is found on PATH, which is started detached, without a shell and without
// arguments. The start goes through a replaceable handler, so that a test reads the command
// line instead of a program appearing.
#pragma once

#include <functional>
#include <string>

// The system folder's name: "C:\Windows\System32".
std::string SystemDirectory();

// Copies the system folder's name with its terminating zero into the buffer when it fits and
// answers its length; otherwise writes nothing and answers the size that the buffer needs,
// terminating zero included.
unsigned GetSystemDirectoryA(char* Buffer, unsigned Size);

// What WinExec answers: more than 31 once the program has started; otherwise the program is
// not known or not found, or was found and could not be started.
constexpr unsigned ERROR_FILE_NOT_FOUND = 2;
constexpr unsigned ERROR_BAD_FORMAT = 11;

using ProgramStarter = std::function<unsigned(const std::string& CommandLine, unsigned CmdShow)>;
ProgramStarter SetProgramStarter(ProgramStarter Starter);

// Starts the program of a bare command line: the system folder, a backslash and the file name
// of a tool program. The desktop's programs open their windows as they do; the show flag has no
// counterpart.
unsigned WinExec(const char* CmdLine, unsigned CmdShow);

// The desktop program that stands for a tool program of the system folder ("calc.exe"): the
// full path of the first one of its list found on PATH, or empty when none is.
std::string DesktopProgramFor(const std::string& FileName);
