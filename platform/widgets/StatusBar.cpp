/*
 * Keeps the panels in the order they were added and derives their places from the widths whenever
 * they are painted or asked for. Changes to a panel only schedule a repaint. A press is remembered
 * until the release decides whether it was a click.
 */
#include "StatusBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace {
// Space between two panels, and above and below them.
constexpr int Gap = 2;
} // namespace

void TStatusBar::AddPanel(int Width) {
    FPanels.push_back({Width, QString()});
    update();
}

void TStatusBar::SetPanelText(int Index, const QString& Text) {
    // An index out of range throws here, before anything changes.
    FPanels.at(static_cast<size_t>(Index)).Text = Text;
    update();
}

QRect TStatusBar::PanelRect(int Index) const {
    int Left = 0;
    // With widths 100 and 50, the second panel starts at 100 + 2 = 102.
    for (int I = 0; I < Index; ++I) Left += FPanels[static_cast<size_t>(I)].Width + Gap;
    return QRect(Left, Gap, FPanels.at(static_cast<size_t>(Index)).Width, height() - Gap);
}

void TStatusBar::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    for (int Index = 0; Index < PanelCount(); ++Index) {
        const QRect Box = PanelRect(Index);
        qDrawShadePanel(&Painter, Box, palette(), true, 1);
        Painter.setPen(palette().color(QPalette::WindowText));
        Painter.drawText(Box.adjusted(2, 0, -2, 0),
                         Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                         FPanels[static_cast<size_t>(Index)].Text);
    }
}

void TStatusBar::mousePressEvent(QMouseEvent* Event) {
    // Pressing another button meanwhile cancels a left press. The release arrives here even when
    // the mouse has left the bar, so its position is tested there.
    FPressed = Event->button() == Qt::LeftButton;
}

void TStatusBar::mouseReleaseEvent(QMouseEvent* Event) {
    // A click is a left press and release both on the bar.
    const bool Clicked = FPressed && Event->button() == Qt::LeftButton &&
                         rect().contains(Event->position().toPoint());
    // Cleared before the signal, so a slot that runs its own event loop finds no press pending.
    FPressed = false;
    if (Clicked) emit Click();
}
