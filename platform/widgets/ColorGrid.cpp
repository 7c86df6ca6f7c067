/*
 * Paints the colour cells and turns mouse and key input into two separate states: the foreground
 * cell, whose changes are signalled, and the marked cell, which moves silently. The mouse sets
 * both through Pick, while the keys move the mark and F copies it to the foreground. Each state
 * change only requests a repaint; paintEvent then redraws the whole grid from the two indices.
 */
#include "ColorGrid.h"

#include "Graphics.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TColorGrid::TColorGrid(QWidget* Parent) : QWidget(Parent) {
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(Columns * CellWidth, Rows * CellHeight);
}

const std::array<QColor, TColorGrid::CellCount>& TColorGrid::Palette() {
    static const std::array<QColor, CellCount> Colours = [] {
        // The order here defines the cell indices, row by row from the top left.
        constexpr TColor Standard[CellCount] = {
            clBlack, clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clSilver,
            clGray,  clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite,
        };
        std::array<QColor, CellCount> C;
        for (int I = 0; I < CellCount; ++I)
            C[static_cast<std::size_t>(I)] = ColorToQColor(Standard[I]);
        return C;
    }();
    return Colours;
}

void TColorGrid::SetForegroundIndex(int Index) {
    // Indices outside the grid are ignored. The equality test keeps a drag within one cell from
    // signalling at every move.
    if (Index < 0 || Index >= CellCount || Index == FForeground) return;
    FForeground = Index;
    update();
    // Emitted after the index is stored, so a slot that asks for the foreground gets the new one.
    emit Change();
}

int TColorGrid::CellAt(QPoint Point) const {
    // Tested before dividing, because division truncates towards zero: x = -5 would give column 0
    // instead of a miss.
    if (Point.x() < 0 || Point.y() < 0) return -1;
    const int Column = Point.x() / CellWidth;
    const int Row = Point.y() / CellHeight;
    if (Column >= Columns || Row >= Rows) return -1;
    // Point (60, 30) lies in column 2, row 1, which gives cell 6.
    return Row * Columns + Column;
}

QRect TColorGrid::CellRect(int Index) const {
    return QRect((Index % Columns) * CellWidth, (Index / Columns) * CellHeight, CellWidth,
                 CellHeight);
}

namespace {

// A mark must stay readable on every cell: white on dark colours, black on light.
QColor MarkColour(const QColor& Cell) { return Cell.lightness() < 128 ? Qt::white : Qt::black; }

} // namespace

void TColorGrid::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    QFont MarkFont = font();
    MarkFont.setPixelSize(11);
    MarkFont.setBold(true);
    Painter.setFont(MarkFont);
    for (int Index = 0; Index < CellCount; ++Index) {
        const QRect Cell = CellRect(Index);
        const QColor Colour = Palette()[Index];
        // A sunken frame around each colour, as the system draws its colour wells.
        Painter.fillRect(Cell, Colour);
        Painter.setPen(QColor(128, 128, 128));
        Painter.drawLine(Cell.topLeft(), Cell.topRight());
        Painter.drawLine(Cell.topLeft(), Cell.bottomLeft());
        // Drawn after the grey pair, so white wins the two corner pixels they share.
        Painter.setPen(Qt::white);
        Painter.drawLine(Cell.bottomLeft(), Cell.bottomRight());
        Painter.drawLine(Cell.topRight(), Cell.bottomRight());
        if (Index == FForeground) {
            Painter.setPen(MarkColour(Colour));
            Painter.drawText(Cell, Qt::AlignCenter, QStringLiteral("FG"));
        }
    }
    if (hasFocus()) {
        Painter.setPen(QPen(MarkColour(Palette()[FMarked]), 1, Qt::DotLine));
        // A one-pixel pen draws one pixel beyond the rectangle's width and height, so -3 against 2
        // leaves an even two-pixel margin.
        Painter.drawRect(CellRect(FMarked).adjusted(2, 2, -3, -3));
    }
}

void TColorGrid::Pick(QPoint Point) {
    const int Index = CellAt(Point);
    if (Index < 0) return;
    // The mark moves first, so a slot of Change already sees both indices on the new cell.
    Mark(Index);
    SetForegroundIndex(Index);
}

void TColorGrid::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton) return;
    Pick(Event->position().toPoint());
}

void TColorGrid::mouseMoveEvent(QMouseEvent* Event) {
    // A move event carries no single causing button, so the held buttons are tested.
    if (!(Event->buttons() & Qt::LeftButton)) return;
    Pick(Event->position().toPoint());
}

void TColorGrid::Mark(int Index) {
    // The remainder keeps the sign, hence the second step: Left from cell 0 gives -1, then 15. Up
    // from cell 2 gives -2, then 14, still in column 2.
    FMarked = (Index % CellCount + CellCount) % CellCount;
    update();
}

void TColorGrid::keyPressEvent(QKeyEvent* Event) {
    switch (Event->key()) {
    case Qt::Key_Left:
        Mark(FMarked - 1);
        break;
    case Qt::Key_Right:
        Mark(FMarked + 1);
        break;
    case Qt::Key_Up:
        Mark(FMarked - Columns);
        break;
    case Qt::Key_Down:
        Mark(FMarked + Columns);
        break;
    case Qt::Key_Home:
        Mark(0);
        break;
    case Qt::Key_End:
        Mark(CellCount - 1);
        break;
    case Qt::Key_Space:
        Mark(FMarked + 1);
        break;
    case Qt::Key_F:
        SetForegroundIndex(FMarked);
        break;
    default:
        // The base class leaves unknown keys unaccepted, so they can travel on to the parent;
        // returning skips the accept below.
        QWidget::keyPressEvent(Event);
        return;
    }
    Event->accept();
}

void TColorGrid::focusInEvent(QFocusEvent* Event) {
    // The dotted mark shows only with focus, so gaining or losing it needs a repaint.
    update();
    QWidget::focusInEvent(Event);
}

void TColorGrid::focusOutEvent(QFocusEvent* Event) {
    update();
    QWidget::focusOutEvent(Event);
}
