/*
 * Tests the copying of the system folder's name and the starting of desktop programs in place of
 * Windows tools. A test puts fake programs on PATH, passes WinExec a Windows command line, and
 * checks which fake ran. As on Windows, an answer above 31 means that the program was started and
 * a lower one is an error code.
 */
#include "ProgramStarter.h"
#include "Dialogs.h"
#include "ErrorBoxRecorder.h"
#include "FakePrograms.h"
#include "MessageRecorder.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Builds a full path such as C:\Windows\System32\calc.exe, since a bare "calc.exe" or one in
// another folder is refused.
std::string CommandLineOf(const std::string& FileName) {
    return SystemDirectory() + "\\" + FileName;
}

} // namespace

TEST(SystemDirectory, IsCopiedWithItsZeroOnlyWhenItFits) {
    const std::string Folder = SystemDirectory();
    EXPECT_EQ(Folder, "C:\\Windows\\System32");
    const auto Length = static_cast<unsigned>(Folder.size());

    char Buffer[255];
    // Filled with "x" so that the closing zero must come from the call; without it the comparison
    // below would read on past the name.
    std::memset(Buffer, 'x', sizeof Buffer);
    EXPECT_EQ(GetSystemDirectoryA(Buffer, sizeof Buffer), Length);
    EXPECT_EQ(std::string(Buffer), Folder);

    // Exactly the length leaves no room for the zero: nothing is written, and the size that
    // the buffer needs is answered.
    char Small[32];
    std::memset(Small, 'x', sizeof Small);
    EXPECT_EQ(GetSystemDirectoryA(Small, Length), Length + 1);
    EXPECT_EQ(Small[0], 'x');
    // No buffer and size 0 just ask for the size needed: the name has 19 characters, so the answer
    // is 20.
    EXPECT_EQ(GetSystemDirectoryA(nullptr, 0), Length + 1);
}

TEST(ProgramStarter, StartsTheFirstDesktopProgramOfTheToolsListWithoutArguments) {
    const struct {
        const char* ToolProgram;
        QStringList OnPath; // in the order written; the first of the tool's list must win
        QString Expected;
    } Cases[] = {
        {"calc.exe", {"xcalc", "kcalc", "kolourpaint"}, "kcalc"},
        {"calc.exe", {"xcalc"}, "xcalc"},
        {"mspaint.exe", {"gimp", "pinta", "gnome-calculator"}, "pinta"},
        {"mspaint.exe", {"mtpaint"}, "mtpaint"},
    };
    for (const auto& C : Cases) {
        // A new set of programs for each case, so that one case's runs cannot count in the next.
        FakeProgramPath Path;
        for (const QString& Name : C.OnPath) Path.AddRecording(Name);
        EXPECT_GT(WinExec(CommandLineOf(C.ToolProgram).c_str(), 1), 31u) << C.ToolProgram;
        // WinExec does not wait for the program to finish, so its record may appear later and must
        // be awaited before it is read.
        ASSERT_TRUE(Path.WaitForRun(C.Expected)) << C.ToolProgram;
        EXPECT_EQ(Path.Record(C.Expected), QStringList{"0"}) << C.ToolProgram;
        for (const QString& Name : C.OnPath) {
            if (Name != C.Expected) {
                EXPECT_FALSE(Path.Ran(Name)) << Name.toStdString();
            }
        }
    }
}

// The file that may not be run does not end the search with an error; the search goes on to
// galculator.
TEST(ProgramStarter, SkipsAFileOnPathThatMayNotBeRun) {
    FakeProgramPath Path;
    Path.AddNotExecutable("gnome-calculator");
    Path.AddRecording("galculator");
    EXPECT_GT(WinExec(CommandLineOf("calc.exe").c_str(), 1), 31u);
    ASSERT_TRUE(Path.WaitForRun("galculator"));
}

TEST(ProgramStarter, WhatCannotBeStartedStartsNothingAndSaysNothing) {
    const struct {
        const char* Name;
        std::string CommandLine;
        unsigned Expected;
    } Cases[] = {
        {"no calculator on PATH", CommandLineOf("calc.exe"), ERROR_FILE_NOT_FOUND},
        {"no painting program on PATH", CommandLineOf("mspaint.exe"), ERROR_FILE_NOT_FOUND},
        {"a program of no tool", CommandLineOf("notepad.exe"), ERROR_FILE_NOT_FOUND},
        {"a tool outside the system folder", "C:\\Programs\\calc.exe", ERROR_FILE_NOT_FOUND},
        {"a bare tool name", "calc.exe", ERROR_FILE_NOT_FOUND},
        {"arguments after the tool", CommandLineOf("calc.exe") + " /x", ERROR_FILE_NOT_FOUND},
        {"an empty line", "", ERROR_FILE_NOT_FOUND},
        {"a calculator that cannot start", CommandLineOf("calc.exe"), ERROR_BAD_FORMAT},
    };
    // Both recorders span all the cases, so one check after the loop covers every message or error
    // box.
    MessageRecorder Messages;
    ErrorBoxRecorder Errors;
    for (const auto& C : Cases) {
        FakeProgramPath Path;
        // Only the last case finds a calculator; every other name on PATH is a decoy that
        // must not be taken for the tool.
        if (C.Expected == ERROR_BAD_FORMAT)
            Path.AddUnstartable("gnome-calculator");
        else
            for (const char* Name : {"calc.exe", "notepad.exe", "mspaint.exe"})
                Path.AddRecording(Name);
        // Counting the top-level windows also catches one that neither recorder would report.
        const auto Windows = QApplication::topLevelWidgets().size();
        EXPECT_EQ(WinExec(C.CommandLine.c_str(), 1), C.Expected) << C.Name;
        for (const char* Name : {"calc.exe", "notepad.exe", "mspaint.exe"})
            EXPECT_FALSE(Path.Ran(Name)) << C.Name;
        EXPECT_EQ(QApplication::topLevelWidgets().size(), Windows) << C.Name;
    }
    EXPECT_TRUE(Messages.Texts().empty());
    EXPECT_TRUE(Errors.Texts().empty());
    // A null command line is answered like an empty one.
    EXPECT_EQ(WinExec(nullptr, 1), ERROR_FILE_NOT_FOUND);
}
