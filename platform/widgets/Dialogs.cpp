/*
 * Both kinds of box end in RunBox, which blocks until the user closes it. Plain messages get there
 * through the installed message handler, error texts through a replaceable one.
 */
#include "Dialogs.h"

#include "Application.h"
#include "Messages.h"
#include "QtText.h"
#include "Seam.h"

#include <QMessageBox>

#include <utility>

namespace {

QString BoxTitle() {
    // Errors may be shown with no application object set; the title is then empty.
    return Application != nullptr ? QString::fromStdString(Application->Title()) : QString();
}

void RunBox(QMessageBox::Icon Icon, const QString& Text) {
    QMessageBox Box(Icon, BoxTitle(), Text, QMessageBox::Ok, QApplication::activeWindow());
    // Keeps Qt from interpreting tags that happen to occur in a message.
    Box.setTextFormat(Qt::PlainText);
    Box.exec();
}

void ErrorBox(const std::string& Text) {
    RunBox(QMessageBox::Critical, QString::fromStdString(Text));
}

TSeam<void(const std::string&)>& ErrorBoxes() {
    static TSeam<void(const std::string&)> Seam(ErrorBox);
    return Seam;
}

} // namespace

void InstallMessageBox() {
    SetMessageHandler([](std::string_view Text) { RunBox(QMessageBox::NoIcon, ToQt(Text)); });
}

void ShowErrorBox(const std::string& Text) { ErrorBoxes().Current()(Text); }

ErrorBoxHandler SetErrorBoxHandler(ErrorBoxHandler Handler) {
    return ErrorBoxes().Replace(std::move(Handler));
}
