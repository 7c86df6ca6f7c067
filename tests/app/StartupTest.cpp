// Start-up in a program folder of its own: the probe (the real start-up and window, with its
// boxes printed) is copied there as the program, and started as a child process from another
// current folder.
#include "LibraryImage.h"
#include "Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <string>

namespace {

struct ChildRun {
    bool Finished = false;
    bool Crashed = false; // ended by a signal
    int ExitCode = -1;
    QStringList Lines;
    int Count(const QString& Prefix) const {
        int N = 0;
        for (const QString& Line : Lines) N += Line.startsWith(Prefix);
        return N;
    }
};

// A program folder holding the probe, and a current folder for it to be started from.
class ProgramFolder {
public:
    ProgramFolder() {
        EXPECT_TRUE(QFile::copy(PROBE_PATH, Program()));
        EXPECT_TRUE(QDir(FCurrent.path()).mkdir("work"));
    }
    QString Program() const { return FFolder.filePath("Quorvel"); }
    QString Path(const QString& Name) const { return FFolder.filePath(Name); }
    QString Current() const { return FCurrent.filePath("work"); }
    QString CurrentPath(const QString& Name) const { return FCurrent.filePath("work/" + Name); }
    void Write(const QString& Name, const std::string& Bytes) const {
        QFile File(Path(Name));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        ASSERT_EQ(File.write(Bytes.data(), qint64(Bytes.size())), qint64(Bytes.size()));
    }
    // Lets every user pass through the program folder and the current folder.
    void OpenToEveryone() const {
        for (const QString& Folder : {FFolder.path(), FCurrent.path(), Current()})
            QFile::setPermissions(Folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther);
    }

    // Started with the modifier run in the child just before the program.
    ChildRun Start(const QString& Mode, const std::function<void()>& InChild = {}) const {
        QProcess Process;
        if (InChild) Process.setChildProcessModifier(InChild);
        Process.setWorkingDirectory(Current());
        QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
        Environment.insert("QT_QPA_PLATFORM", "offscreen");
        Process.setProcessEnvironment(Environment);
        Process.start(Program(), Mode.isEmpty() ? QStringList() : QStringList{Mode});
        ChildRun Result;
        Result.Finished = Process.waitForFinished(20000);
        if (!Result.Finished) Process.kill();
        Result.Crashed = Process.exitStatus() == QProcess::CrashExit;
        Result.ExitCode = Process.exitCode();
        Result.Lines =
            QString::fromUtf8(Process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        return Result;
    }

private:
    QTemporaryDir FFolder;
    QTemporaryDir FCurrent;
};

const QString Missing = "message: 函数链接库丢失，系统不能启动......";

// What a run without a usable library shows: the message once, before the window, and an end
// of its own with status 0.
void ExpectMissingLibraryEnding(const ChildRun& Result, const std::string& Name) {
    const std::string Output = Result.Lines.join("\n").toStdString();
    ASSERT_TRUE(Result.Finished) << Name;
    EXPECT_FALSE(Result.Crashed) << Name;
    EXPECT_EQ(Result.ExitCode, 0) << Name;
    EXPECT_EQ(Result.Count("message:"), 1) << Name << "\n" << Output;
    // Shown before the main window is.
    EXPECT_TRUE(Result.Lines.contains(Missing)) << Name << "\n" << Output;
    EXPECT_TRUE(Result.Lines.contains("registry: 0")) << Name << "\n" << Output;
    EXPECT_EQ(Result.Count("error:"), 0) << Name << "\n" << Output;
    ASSERT_FALSE(Result.Lines.isEmpty()) << Name;
    EXPECT_EQ(Result.Lines.back(), "ended") << Name;
}

} // namespace

TEST(Startup, FindsTheLibraryBesideTheProgramFromAnotherFolder) {
    ProgramFolder Folder;
    ASSERT_TRUE(QFile::copy(KELVANE_PATH, Folder.Path("Kelvane.dll")));
    const ChildRun Result = Folder.Start("quit");
    ASSERT_TRUE(Result.Finished);
    EXPECT_EQ(Result.ExitCode, 0);
    EXPECT_EQ(Result.Count("message:"), 0) << Result.Lines.join("\n").toStdString();
    EXPECT_TRUE(Result.Lines.contains("registry: 38")) << Result.Lines.join("\n").toStdString();
    EXPECT_TRUE(Result.Lines.contains("shown"));
    EXPECT_EQ(Result.Lines.back(), "ended");
    // The status line of the shown window reads the greeting around the date.
    QString Status;
    for (const QString& Line : Result.Lines)
        if (Line.startsWith("status: ")) Status = Line.mid(8);
    EXPECT_TRUE(Status.startsWith("  日期：")) << Status.toStdString();
    EXPECT_TRUE(Status.endsWith("  欢迎使用")) << Status.toStdString();
    EXPECT_GT(Status.size(), 5 + 6);
}

TEST(Startup, WithoutAUsableLibraryTheProgramSaysSoOnceAndEndsByItself) {
    const std::pair<const char*, std::function<void(const ProgramFolder&)>> Cases[] = {
        {"no file", [](const ProgramFolder&) {}},
        {"a folder of that name",
         [](const ProgramFolder& F) { QDir().mkdir(F.Path("Kelvane.dll")); }},
        {"a text file of that name",
         [](const ProgramFolder& F) {
             QFile File(F.Path("Kelvane.dll"));
             ASSERT_TRUE(File.open(QIODevice::WriteOnly));
             File.write("not a library\n");
         }},
        {"a library without GetFunList",
         [](const ProgramFolder& F) {
             ASSERT_TRUE(QFile::copy(LIBRARY_WITHOUT_FUNLIST, F.Path("Kelvane.dll")));
         }},
        {"a list that makes no registry",
         [](const ProgramFolder& F) {
             ASSERT_TRUE(QFile::copy(LIBRARY_WITH_BAD_FUNLIST, F.Path("Kelvane.dll")));
         }},
        {"a list without a single entry",
         [](const ProgramFolder& F) {
             ASSERT_TRUE(QFile::copy(LIBRARY_WITH_EMPTY_FUNLIST, F.Path("Kelvane.dll")));
         }},
        // The library lying only in the current folder is not looked for there.
        {"the library in the current folder only",
         [](const ProgramFolder& F) {
             ASSERT_TRUE(QFile::copy(KELVANE_PATH, F.CurrentPath("Kelvane.dll")));
         }},
    };
    for (const auto& [Name, Prepare] : Cases) {
        ProgramFolder Folder;
        Prepare(Folder);
        // No way to end it is given: it must end on its own.
        ExpectMissingLibraryEnding(Folder.Start(""), Name);
    }
}

// A cut-off or foreign copy of the real library: the loader must never see it (it would die of
// a bus error on the segments that a cut-off file does not hold).
TEST(Startup, AMalformedLibraryIsTreatedAsAMissingOne) {
    const LibraryImage Library;
    ASSERT_LT(4096u, Library.LoadableEnd());
    const std::pair<const char*, std::string> Cases[] = {
        {"cut inside the ELF header", Library.CutAt(40)},
        {"cut inside the program headers", Library.CutAt(Library.ProgramHeadersEnd() - 20)},
        {"cut at 4096 bytes, inside a segment", Library.CutAt(4096)},
        {"cut inside the last segment", Library.CutAt(Library.LoadableEnd() - 1)},
        {"for another machine",
         Library.WithHeader([](Elf64_Ehdr& H) { H.e_machine = ForeignMachine; }).Bytes},
    };
    for (const auto& [Name, Bytes] : Cases) {
        ProgramFolder Folder;
        Folder.Write("Kelvane.dll", Bytes);
        ExpectMissingLibraryEnding(Folder.Start(""), Name);
    }
}

// Permissions do not stop the superuser from reading, so as root the program runs as the
// unprivileged user "nobody".
TEST(Startup, AnUnreadableLibraryIsTreatedAsAMissingOne) {
    ProgramFolder Folder;
    ASSERT_TRUE(QFile::copy(KELVANE_PATH, Folder.Path("Kelvane.dll")));
    ASSERT_TRUE(QFile::setPermissions(Folder.Path("Kelvane.dll"), {}));
    std::function<void()> AsNobody;
    if (geteuid() == 0) {
        Folder.OpenToEveryone();
        AsNobody = BecomeNobody;
    }
    const ChildRun Result = Folder.Start("", AsNobody);
    if (Result.Finished && Result.ExitCode == CannotGiveUpPrivileges && Result.Lines.isEmpty())
        GTEST_SKIP() << "cannot give up the superuser's privileges";
    ExpectMissingLibraryEnding(Result, "an unreadable file");
}

TEST(Startup, ClosingTheWindowFreesItOnceAndEndsTheProgram) {
    for (const char* Mode : {"menu", "closebox"}) {
        ProgramFolder Folder;
        ASSERT_TRUE(QFile::copy(KELVANE_PATH, Folder.Path("Kelvane.dll")));
        const ChildRun Result = Folder.Start(Mode);
        ASSERT_TRUE(Result.Finished) << Mode;
        EXPECT_EQ(Result.ExitCode, 0) << Mode;
        EXPECT_EQ(Result.Count("destroyed"), 1) << Mode;
        EXPECT_EQ(Result.Lines.back(), "ended") << Mode;
    }
}

namespace {

// "函数 2X+1" and "正弦 sin(X)" in code page 936.
void WriteTemplates(const QString& Path) {
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("\xBA\xAF\xCA\xFD 2X+1\r\n\xD5\xFD\xCF\xD2 sin(X)\r\n");
}

} // namespace

TEST(Startup, ReadsTheTemplatesBesideTheProgramOnly) {
    const struct {
        const char* Name;
        bool Library;
        bool Beside;
        QString Expected;
    } Cases[] = {
        {"beside the program", true, true, "templates: 2 函数 2X+1"},
        {"in the current folder only", true, false, "templates: 0 表达式模板"},
        // Read before the program ends for want of its library, without a message of its own.
        {"without the library", false, true, "templates: 2 函数 2X+1"},
    };
    for (const auto& C : Cases) {
        ProgramFolder Folder;
        if (C.Library) {
            ASSERT_TRUE(QFile::copy(KELVANE_PATH, Folder.Path("Kelvane.dll")));
        }
        WriteTemplates(C.Beside ? Folder.Path("template.txt") : Folder.CurrentPath("template.txt"));
        const ChildRun Result = Folder.Start(C.Library ? "quit" : "");
        const std::string Output = Result.Lines.join("\n").toStdString();
        ASSERT_TRUE(Result.Finished) << C.Name;
        EXPECT_TRUE(Result.Lines.contains(C.Expected)) << C.Name << "\n" << Output;
        EXPECT_EQ(Result.Count("message:"), C.Library ? 0 : 1) << C.Name << "\n" << Output;
        EXPECT_EQ(Result.Count("error:"), 0) << C.Name << "\n" << Output;
    }
}

TEST(Startup, BuildsTheAboutBoxHiddenAndFindsTheHelpBesideTheProgram) {
    ProgramFolder Folder;
    ASSERT_TRUE(QFile::copy(KELVANE_PATH, Folder.Path("Kelvane.dll")));
    const ChildRun Result = Folder.Start("help");
    const std::string Output = Result.Lines.join("\n").toStdString();
    ASSERT_TRUE(Result.Finished);
    EXPECT_TRUE(Result.Lines.contains("about box: hidden")) << Output;
    // From the tool bar and from the menu, the same document of the program's own folder,
    // not of the current one.
    const QString Expected =
        "shell: Open " + QFileInfo(Folder.Program()).canonicalPath() + "/help/ReadMe.htm";
    EXPECT_EQ(Result.Count("shell:"), 2) << Output;
    EXPECT_EQ(Result.Lines.count(Expected), 2) << Output;
    EXPECT_EQ(Result.Count("message:"), 0) << Output;
}
