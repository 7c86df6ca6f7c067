// The application object: the program's own path and title, the request to end, and the
// default handler for exceptions that no command handles.
#pragma once

#include <QApplication>
#include <QTranslator>

#include <exception>
#include <string>
#include <utility>

class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& Argc, char** Argv);
    ~TApplication() override;

    // Full path of the running program file, wherever it was started from.
    std::string ExeName() const;
    // Makes ExeName give Path instead (an empty path: the running file again), so that a test
    // can start windows as if the program lay in a program folder of its own.
    void SetExeName(std::string Path) { FExeName = std::move(Path); }
    // The program file's name up to its first dot, every letter after the first in lower case.
    std::string Title() const;

    // Asks the message loop to end; also when it has not started yet.
    void Terminate();

    // The default handler: shows the exception's message in an error box.
    void HandleException(std::exception_ptr Error);

    // Last line of defence of the event guard: no exception may unwind into Qt's event loop.
    bool notify(QObject* Receiver, QEvent* Event) override;

private:
    std::string FExeName;
    // Qt's own texts (standard buttons, dialogs) in the interface's language.
    QTranslator FQtTexts;
};

extern TApplication* Application;

// The title that a program file of this path gets.
std::string TitleFromExeName(const std::string& ExeName);

// The text that the default handler shows for a message: a "." is appended when the last
// character sorts after "." (so texts ending in "......" stay as they are).
std::string ExceptionBoxText(const std::string& Message);

// Hands an exception that escaped a command to the default handler.
void HandleEscapedException(std::exception_ptr Error);
