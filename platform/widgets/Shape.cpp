#include "Shape.h"

#include <QPainter>

void TShape::setBrushColor(const QColor& Colour) {
    if (Colour == FBrushColor) return;
    FBrushColor = Colour;
    update();
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    // A one-pixel pen on the outermost pixels, the inside in the brush colour.
    Painter.fillRect(rect(), FBrushColor);
    Painter.setPen(Qt::black);
    Painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
