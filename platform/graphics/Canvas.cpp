/*
 * Turns canvas calls into pixels of the target image. A drawing call is noted for the recorder
 * first, then rasterised, with QPainter used for glyphs, and finally reported through Changed. The
 * pen position links calls: MoveTo and LineTo set it, and LineTo starts from it. MoveTo touches no
 * pixel, so it reports no change.
 */
#include "Graphics.h"
#include "QtText.h"
#include "Raster.h"

#include <QFontMetrics>
#include <QPainter>

QColor ColorToQColor(TColor Color) {
    return QColor(GetRValue(Color), GetGValue(Color), GetBValue(Color));
}

TColor QColorToColor(const QColor& Color) { return RGB(Color.red(), Color.green(), Color.blue()); }

TFont::TFont() {
    Face.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    Face.setPixelSize(11);
    // Glyph pixels are either the font colour or untouched, as on the original canvas.
    Face.setStyleStrategy(QFont::NoAntialias);
    Face.setHintingPreference(QFont::PreferFullHinting);
}

TCanvas::TCanvas(QImage& Target) : FImage(Target) {}

void TCanvas::Note(TCanvasCall::TKind Kind, TPoint At, TRect Box, std::string_view Text) {
    if (FRecord == nullptr) return;
    // Pen, brush and text are stored by value, so later changes to the canvas leave earlier
    // entries as they were.
    FRecord->push_back(TCanvasCall{Kind, At, Box, std::string(Text), Pen, Brush});
}

void TCanvas::MoveTo(int X, int Y) {
    Note(TCanvasCall::MoveTo, Point(X, Y), {}, {});
    FPenPos = Point(X, Y);
}

void TCanvas::LineTo(int X, int Y) {
    Note(TCanvasCall::LineTo, Point(X, Y), {}, {});
    raster::Line(raster::SurfaceOf(FImage), FPenPos.X, FPenPos.Y, X, Y, Pen.Width,
                 ColorToPixel(Pen.Color));
    // Moved only after drawing, since the line starts at the old position.
    FPenPos = Point(X, Y);
    Changed();
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
    Note(TCanvasCall::Ellipse, {}, Rect(X1, Y1, X2, Y2), {});
    const std::uint32_t Fill = ColorToPixel(Brush.Color);
    raster::Ellipse(raster::SurfaceOf(FImage), X1, Y1, X2, Y2, Pen.Width, ColorToPixel(Pen.Color),
                    Brush.Style == bsSolid ? &Fill : nullptr);
    Changed();
}

QSize TCanvas::TextExtent(std::string_view Text) const {
    const QFontMetrics Metrics(Font.Face);
    const QString S = ToQt(Text);
    return QSize(Metrics.horizontalAdvance(S), Metrics.height());
}

void TCanvas::TextOut(int X, int Y, std::string_view Text) {
    Note(TCanvasCall::TextOut, Point(X, Y), {}, Text);
    if (FImage.isNull()) return;
    const QFontMetrics Metrics(Font.Face);
    const QString S = ToQt(Text);
    // In 64 bits, an X near the int limit plus the text width cannot overflow.
    const std::int64_t Right = std::int64_t(X) + Metrics.horizontalAdvance(S);
    const std::int64_t Bottom = std::int64_t(Y) + Metrics.height();
    // Glyph positions are fixed-point inside the painter, so text far off the image must not
    // reach it: it could wrap round onto the picture.
    const std::int64_t Margin = Metrics.maxWidth() + Metrics.height();
    // With an image 500 wide and a margin of 40, text at X = 540 is skipped and at 539 still
    // drawn. Skipped text has been recorded but reports no change.
    if (Right + Margin <= 0 || Bottom + Margin <= 0 || X - Margin >= FImage.width() ||
        Y - Margin >= FImage.height())
        return;
    // The cell is filled before the glyphs, which it would otherwise cover.
    if (Brush.Style == bsSolid)
        raster::FillRect(raster::SurfaceOf(FImage), X, Y, Right, Bottom, ColorToPixel(Brush.Color));
    QPainter Painter(&FImage);
    Painter.setRenderHint(QPainter::TextAntialiasing, false);
    Painter.setFont(Font.Face);
    Painter.setPen(ColorToQColor(Font.Color));
    // drawText takes the baseline, so the ascent is added to make Y the top: Y 10 with ascent 11
    // gives 21.
    Painter.drawText(X, Y + Metrics.ascent(), S);
    // Painting ends before the change handler runs, so no painter is active on the image by then.
    Painter.end();
    Changed();
}

void TCanvas::FillRect(const TRect& Box) {
    Note(TCanvasCall::FillRect, {}, Box, {});
    raster::FillRect(raster::SurfaceOf(FImage), Box.Left, Box.Top, Box.Right, Box.Bottom,
                     ColorToPixel(Brush.Color));
    Changed();
}

TRect TCanvas::ClipRect() const { return Rect(0, 0, FImage.width(), FImage.height()); }
