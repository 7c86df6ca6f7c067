// The colour grid: 16 colour cells in 4 rows of 4, one of them chosen as the foreground.
//
// A left click on a cell, and every cell the pointer enters while the left button stays down,
// makes that cell the foreground; each change is reported once through Change, and choosing
// the cell that already is the foreground reports nothing. With the focus, the arrow keys,
// Home, End and Space move a marked cell and F makes the marked cell the foreground.
#pragma once

#include <QColor>
#include <QWidget>

#include <array>

class TColorGrid : public QWidget {
    Q_OBJECT

public:
    static constexpr int Columns = 4;
    static constexpr int Rows = 4;
    static constexpr int CellCount = Columns * Rows;
    static constexpr int CellWidth = 26;
    static constexpr int CellHeight = 24;

    explicit TColorGrid(QWidget* Parent = nullptr);

    // The first eight and the last eight entries of the system's twenty-colour palette.
    static const std::array<QColor, CellCount>& Palette();

    int ForegroundIndex() const { return FForeground; }
    QColor ForegroundColor() const { return Palette()[FForeground]; }
    // Chooses a foreground cell; reports a change only when it differs from the current one.
    void SetForegroundIndex(int Index);
    int MarkedIndex() const { return FMarked; }

    // The cell under a point of the widget, or -1 outside the cells.
    int CellAt(QPoint Point) const;
    QRect CellRect(int Index) const;

signals:
    void Change();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    void Pick(QPoint Point);
    void Mark(int Index);

    int FForeground = 0;
    int FMarked = 0;
};
