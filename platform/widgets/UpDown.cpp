#include "UpDown.h"

#include <QEvent>
#include <QToolButton>

#include <algorithm>

TUpDown::TUpDown(QWidget* Parent)
    : QWidget(Parent), FUp(new QToolButton(this)), FDown(new QToolButton(this)) {
    FUp->setObjectName("up");
    FDown->setObjectName("down");
    for (QToolButton* Arrow : {FUp, FDown}) {
        Arrow->setFocusPolicy(Qt::NoFocus);
        // Held down, an arrow keeps stepping, like the system's spin arrows. A held button
        // announces each repeat as a new press; it steps when it goes down, not when it comes
        // up again.
        Arrow->setAutoRepeat(true);
        Arrow->setIconSize(QSize(7, 7));
    }
    FUp->setArrowType(Qt::UpArrow);
    FDown->setArrowType(Qt::DownArrow);
    connect(FUp, &QToolButton::pressed, this, [this] { Press(btNext); });
    connect(FDown, &QToolButton::pressed, this, [this] { Press(btPrev); });
    setFocusPolicy(Qt::NoFocus);
}

void TUpDown::setMin(int Value) {
    FMin = Value;
    FPosition = std::max(FPosition, FMin);
}

void TUpDown::setMax(int Value) {
    FMax = Value;
    FPosition = std::min(FPosition, FMax);
}

// A position within the limits; with the limits crossed, the minimum.
int TUpDown::Limited(long long Value) const {
    return static_cast<int>(std::clamp<long long>(Value, FMin, std::max(FMin, FMax)));
}

void TUpDown::setPosition(int Value) { FPosition = Limited(Value); }

void TUpDown::Press(TUDBtnType Button) {
    const long long Step = Button == btNext ? FIncrement : -static_cast<long long>(FIncrement);
    const int Moved = Limited(FPosition + Step);
    if (Moved == FPosition) return;
    FPosition = Moved;
    emit Click(Button);
}

bool TUpDown::event(QEvent* Event) {
    // A modal window takes the mouse away, and the release goes to it: without letting go here,
    // an arrow would keep repeating behind the window and after it.
    if (Event->type() == QEvent::WindowBlocked) {
        FUp->setDown(false);
        FDown->setDown(false);
    }
    return QWidget::event(Event);
}

void TUpDown::resizeEvent(QResizeEvent*) {
    const int Upper = height() / 2;
    FUp->setGeometry(0, 0, width(), Upper);
    FDown->setGeometry(0, Upper, width(), height() - Upper);
}
