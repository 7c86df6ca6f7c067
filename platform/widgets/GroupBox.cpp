#include "GroupBox.h"

#include <QPainter>
#include <qdrawutil.h>

#include <algorithm>

namespace {
// The caption's distance from the group's left edge.
constexpr int CaptionLeft = 8;
} // namespace

int TGroupBox::FrameTop() const {
    // The etched line is two rows high; these straddle the caption's middle.
    return std::max(0, fontMetrics().height() / 2 - 1);
}

QRect TGroupBox::CaptionRect() const {
    if (title().isEmpty()) return {};
    const QFontMetrics Metrics = fontMetrics();
    return QRect(CaptionLeft, 0, Metrics.horizontalAdvance(title()), Metrics.height());
}

void TGroupBox::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    const QRect Frame(0, FrameTop(), width(), height() - FrameTop());
    qDrawShadeRect(&Painter, Frame, palette(), true, 1, 0);
    const QRect Caption = CaptionRect();
    if (Caption.isEmpty()) return;
    // The caption's own cell interrupts the line, blanks included.
    Painter.fillRect(Caption, palette().brush(QPalette::Window));
    Painter.setPen(palette().color(QPalette::WindowText));
    Painter.drawText(Caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}
