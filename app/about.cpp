#include "about.h"

#include "EventGuard.h"
#include "Homepage.h"
#include "LayoutFont.h"
#include "ProgramIcon.h"

#include <QKeyEvent>
#include <QScreen>
#include <QStyle>

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* Parent) : QDialog(Parent) {
    setupUi(this);
    // A dialog border that keeps its size, with the window menu and the minimise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(299, 166);
    setFont(LayoutFont(11));
    SetLook(ProductName, 13, false, QColor(255, 0, 0));
    // The label sizes itself to its caption.
    Version->adjustSize();
    ProgramIcon->setPixmap(::ProgramIcon().pixmap(ProgramIcon->size()));
    BindEvent(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

int TAboutBox::ShowModal() {
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));
    return exec();
}

void TAboutBox::OKButtonClick(QObject*) { done(QDialog::Accepted); }

void TAboutBox::FormClose(QObject*) { OpenHomepage(); }

void TAboutBox::done(int Result) {
    // Closing a box that is already hidden is no close.
    const bool Closing = isVisible();
    if (Closing) Guard([this] { FormClose(this); });
    QDialog::done(Result);
}

void TAboutBox::keyPressEvent(QKeyEvent* Event) {
    // The box has no cancel button, so Escape does not close it.
    if (Event->matches(QKeySequence::Cancel)) {
        Event->accept();
        return;
    }
    QDialog::keyPressEvent(Event);
}
