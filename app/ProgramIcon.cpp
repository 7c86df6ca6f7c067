/*
 * Renders one SVG resource into a transparent square pixmap per size and gathers them in one icon.
 */
#include "ProgramIcon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QIcon ProgramIcon() {
    QSvgRenderer Renderer(QStringLiteral(":/pictures/Quorvel.svg"));
    QIcon Icon;
    for (const int Side : {16, 24, 32, 48, 64, 72, 96, 128}) {
        QPixmap Image(Side, Side);
        Image.fill(Qt::transparent);
        QPainter Painter(&Image);
        Painter.setRenderHint(QPainter::Antialiasing);
        Renderer.render(&Painter);
        // Finishes painting before the icon takes the pixmap.
        Painter.end();
        Icon.addPixmap(Image);
    }
    return Icon;
}
