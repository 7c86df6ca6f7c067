// The fonts of the windows' layouts.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

// The layout's font: "MS Sans Serif" at a character height in pixels (the application maps the
// family to the fonts this system has).
inline QFont LayoutFont(int PixelHeight, bool Bold = false) {
    QFont Font(QStringLiteral("MS Sans Serif"));
    Font.setPixelSize(PixelHeight);
    Font.setBold(Bold);
    return Font;
}

// A component's own font and text colour.
inline void SetLook(QWidget* Widget, int PixelHeight, bool Bold, const QColor& Colour) {
    Widget->setFont(LayoutFont(PixelHeight, Bold));
    QPalette Palette = Widget->palette();
    Palette.setColor(QPalette::WindowText, Colour);
    Palette.setColor(QPalette::Text, Colour);
    Widget->setPalette(Palette);
}
