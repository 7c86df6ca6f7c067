#include "Application.h"

#include "Dialogs.h"
#include "Exceptions.h"

#include <QFont>
#include <QLibraryInfo>
#include <QTimer>

TApplication* Application = nullptr;

TApplication::TApplication(int& Argc, char** Argv) : QApplication(Argc, Argv) {
    Application = this;
    // The windows are laid out in "MS Sans Serif"; here it stands for a sans face that also
    // holds the Chinese glyphs of the interface.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("WenQuanYi Micro Hei"),
                                QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Sans Serif")});
    // The interface is Chinese whatever the user's locale, and so are the message boxes' buttons
    // and the standard dialogs. Without the translations Qt's English texts stay.
    if (FQtTexts.load(QStringLiteral("qtbase_zh_CN"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&FQtTexts);
}

TApplication::~TApplication() {
    if (Application == this) Application = nullptr;
}

std::string TApplication::ExeName() const {
    return FExeName.empty() ? applicationFilePath().toStdString() : FExeName;
}

std::string TApplication::Title() const { return TitleFromExeName(ExeName()); }

void TApplication::Terminate() {
    // quit() before exec() is ignored, so the request waits for the loop to start.
    QTimer::singleShot(0, this, &QCoreApplication::quit);
}

void TApplication::HandleException(std::exception_ptr Error) { HandleEscapedException(Error); }

bool TApplication::notify(QObject* Receiver, QEvent* Event) {
    try {
        return QApplication::notify(Receiver, Event);
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
}

std::string TitleFromExeName(const std::string& ExeName) {
    std::string Name = ExeName.substr(ExeName.find_last_of('/') + 1);
    Name = Name.substr(0, Name.find('.'));
    for (size_t I = 1; I < Name.size(); ++I)
        if (Name[I] >= 'A' && Name[I] <= 'Z') Name[I] = static_cast<char>(Name[I] - 'A' + 'a');
    return Name;
}

std::string ExceptionBoxText(const std::string& Message) {
    if (!Message.empty() && static_cast<unsigned char>(Message.back()) > '.') return Message + ".";
    return Message;
}

void HandleEscapedException(std::exception_ptr Error) {
    // The same with or without an application object: nothing may escape.
    std::string Message;
    try {
        std::rethrow_exception(Error);
    } catch (const Exception& E) {
        Message = E.Message;
    } catch (const std::exception& E) {
        Message = E.what();
    } catch (...) {
        Message = "Unknown exception";
    }
    ShowErrorBox(ExceptionBoxText(Message));
}
