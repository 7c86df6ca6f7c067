/*
 * Shows messages and errors in modal Qt boxes; messages arrive through the handler set by
 * InstallMessageBox, errors through a replaceable one.
 */
#include "Dialogs.h"

#include "Application.h"
#include "Messages.h"

#include <QMessageBox>

#include <utility>

namespace {

QString BoxTitle() {
    return Application != nullptr ? QString::fromStdString(Application->Title()) : QString();
}

void RunBox(QMessageBox::Icon Icon, const QString& Text) {
    QMessageBox Box(Icon, BoxTitle(), Text, QMessageBox::Ok, QApplication::activeWindow());
    // Otherwise Qt could take a text holding tags, such as "<b>", for rich text.
    Box.setTextFormat(Qt::PlainText);
    Box.exec();
}

void ErrorBox(const std::string& Text) {
    RunBox(QMessageBox::Critical, QString::fromStdString(Text));
}

ErrorBoxHandler& CurrentErrorBox() {
    static ErrorBoxHandler Handler = ErrorBox;
    return Handler;
}

} // namespace

void InstallMessageBox() {
    SetMessageHandler([](std::string_view Text) {
        RunBox(QMessageBox::NoIcon,
               QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size())));
    });
}

void ShowErrorBox(const std::string& Text) {
    // The copy keeps a handler alive if it replaces itself while running.
    const ErrorBoxHandler Handler = CurrentErrorBox();
    Handler(Text);
}

ErrorBoxHandler SetErrorBoxHandler(ErrorBoxHandler Handler) {
    // An empty handler brings ErrorBox back, so the stored one stays callable.
    if (!Handler) Handler = ErrorBox;
    return std::exchange(CurrentErrorBox(), std::move(Handler));
}
