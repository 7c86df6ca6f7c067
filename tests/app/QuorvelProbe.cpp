// The program as the start-up tests run it: the real start-up and main window, with the
// message and error boxes printed to the standard output instead of waiting for a person, and
// a way to end it after the first show. Copied into a temporary program folder by the tests; it
// is never installed.
//
//   quorvel_probe            runs until the program ends by itself
//   quorvel_probe quit       ends the message loop right after the first show
//   quorvel_probe menu       closes the window through its menu command after the first show
//   quorvel_probe closebox   closes the window as its title bar does after the first show
//   quorvel_probe help       asks for the help from the tool bar and the menu, then ends
//
// The shell's requests are printed as well, and no program is started.
#include "Application.h"
#include "Dialogs.h"
#include "MainForm.h"
#include "Messages.h"
#include "Program.h"
#include "ProgramStarter.h"
#include "Shell.h"
#include "about.h"
#include "parser.h"

#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <string>

namespace {

bool AnyWindowVisible() {
    for (QWidget* Window : QApplication::topLevelWidgets())
        if (Window->isVisible()) return true;
    return false;
}

void Print(const std::string& Line) {
    std::fputs((Line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

class ShowWatcher : public QObject {
public:
    explicit ShowWatcher(std::string Mode) : FMode(std::move(Mode)) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Show && !FSeen && Watched == Form1) {
            FSeen = true;
            QObject::connect(Form1, &QObject::destroyed, [] { Print("destroyed"); });
            // After the show handlers have run.
            QTimer::singleShot(0, [this] { Shown(); });
        }
        return false;
    }

private:
    void Shown() {
        Print("shown");
        Print("status: " + Form1->StatusBar1->PanelText(0).toStdString());
        Print("registry: " + std::to_string(FunManager != nullptr ? FunManager->FCount : 0));
        Print("templates: " + std::to_string(Form1->cmbTemplate->count()) + " " +
              Form1->cmbTemplate->currentText().toStdString());
        Print(std::string("about box: ") + (AboutBox == nullptr     ? "none"
                                            : AboutBox->isVisible() ? "shown"
                                                                    : "hidden"));
        if (FMode == "quit") QCoreApplication::quit();
        if (FMode == "menu") Form1->N5->trigger();
        if (FMode == "closebox") Form1->close();
        if (FMode == "help") {
            Form1->SpeedButton11->click();
            Form1->N13->trigger();
            QCoreApplication::quit();
        }
    }

    std::string FMode;
    bool FSeen = false;
};

} // namespace

int main(int Argc, char** Argv) {
    TApplication App(Argc, Argv);
    SetMessageHandler([](std::string_view Text) {
        Print("message: " + std::string(Text) + (AnyWindowVisible() ? " (window shown)" : ""));
    });
    SetErrorBoxHandler([](const std::string& Text) { Print("error: " + Text); });
    SetShellHandler([](const ShellRequest& Request) {
        Print("shell: " + Request.Operation + " " + Request.File);
        return 42;
    });
    SetProgramStarter([](const std::string& CommandLine, unsigned) {
        Print("start: " + CommandLine);
        return 33u;
    });
    ShowWatcher Watcher(Argc > 1 ? Argv[1] : "");
    App.installEventFilter(&Watcher);
    const int Result = RunProgram();
    Print("ended");
    return Result;
}
