#include "ProgramStarter.h"

#include "QtText.h"
#include "Seam.h"

#include <QProcess>
#include <QStandardPaths>

#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The tool programs of the system folder and the desktop programs that stand for each, in the
// order in which they are looked for on PATH. A new tool, or another desktop program for one,
// is one more line here.
struct ToolProgram {
    std::string_view FileName;
    std::vector<const char*> DesktopPrograms;
};

const std::vector<ToolProgram>& ToolPrograms() {
    static const std::vector<ToolProgram> Table{
        {"calc.exe",
         {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"}},
        {"mspaint.exe", {"kolourpaint", "pinta", "drawing", "mtpaint", "gimp"}},
    };
    return Table;
}

constexpr unsigned Started = 33;

// The file name of a command line that names a program of the system folder, or empty.
std::string_view SystemProgramOf(std::string_view CommandLine) {
    const std::string Folder = SystemDirectory() + "\\";
    if (CommandLine.substr(0, Folder.size()) != Folder) return {};
    return CommandLine.substr(Folder.size());
}

unsigned StartOnDesktop(const std::string& CommandLine, unsigned) {
    const std::string Program = DesktopProgramFor(std::string(SystemProgramOf(CommandLine)));
    if (Program.empty()) return ERROR_FILE_NOT_FOUND;
    // Detached: nothing waits for it, and it lives on when this program ends. No shell reads
    // the path, and no argument is given.
    return QProcess::startDetached(ToQt(Program), {}) ? Started : ERROR_BAD_FORMAT;
}

TSeam<unsigned(const std::string&, unsigned)>& Starters() {
    static TSeam<unsigned(const std::string&, unsigned)> Seam(StartOnDesktop);
    return Seam;
}

} // namespace

std::string SystemDirectory() { return "C:\\Windows\\System32"; }

unsigned GetSystemDirectoryA(char* Buffer, unsigned Size) {
    const std::string Folder = SystemDirectory();
    const auto Length = static_cast<unsigned>(Folder.size());
    if (Buffer == nullptr || Size <= Length) return Length + 1;
    std::memcpy(Buffer, Folder.c_str(), Length + 1);
    return Length;
}

ProgramStarter SetProgramStarter(ProgramStarter Starter) {
    return Starters().Replace(std::move(Starter));
}

unsigned WinExec(const char* CmdLine, unsigned CmdShow) {
    return Starters().Current()(CmdLine != nullptr ? CmdLine : "", CmdShow);
}

std::string DesktopProgramFor(const std::string& FileName) {
    for (const ToolProgram& Tool : ToolPrograms()) {
        if (Tool.FileName != FileName) continue;
        for (const char* Name : Tool.DesktopPrograms) {
            const QString Path = QStandardPaths::findExecutable(QString::fromLatin1(Name));
            if (!Path.isEmpty()) return ToStd(Path);
        }
    }
    return {};
}
