// The commands that open the about box, the help document, the homepage and the system's tool
// programs. None of them looks at what the shell or the program starter answers: what cannot
// be opened or started leaves no message of the program's own and changes nothing.
#include "MainForm.h"

#include "Application.h"
#include "Files.h"
#include "Homepage.h"
#include "ProgramStarter.h"
#include "Shell.h"
#include "about.h"

#include <optional>
#include <string>

namespace {

// The command line of a tool program: the system folder, a backslash and the program's file
// name. Nothing when the folder's name does not fit the buffer, for a cut name would start
// some other program.
std::optional<std::string> SystemProgram(const char* FileName) {
    char Folder[255];
    const unsigned Length = GetSystemDirectoryA(Folder, sizeof Folder);
    if (Length == 0 || Length >= sizeof Folder) return std::nullopt;
    return std::string(Folder, Length) + "\\" + FileName;
}

void StartSystemProgram(const char* FileName) {
    if (const std::optional<std::string> CommandLine = SystemProgram(FileName))
        WinExec(CommandLine->c_str(), SW_SHOWNORMAL);
}

} // namespace

void TForm1::N11Click(QObject*) { AboutBox->ShowModal(); }

void TForm1::N12Click(QObject*) { OpenHomepage(); }

void TForm1::StatusBar1Click(QObject*) { OpenHomepage(); }

void TForm1::SpeedButton11Click(QObject*) {
    const std::string Path = ExtractFilePath(Application->ExeName()) + "help/ReadMe.htm";
    ShellExecuteA("Open", Path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void TForm1::N17Click(QObject*) { StartSystemProgram("calc.exe"); }

void TForm1::N16Click(QObject*) { StartSystemProgram("mspaint.exe"); }
