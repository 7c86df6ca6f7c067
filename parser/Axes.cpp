#include "NumberText.h"
#include "PixelRound.h"
#include "plotter.h"

using Ext = long double;

namespace {

// The spacing of the graduations as a power of ten, from the X span alone: the largest power
// with span × k ≤ 20 for a span below 20, ten times the first power that brings span × k below
// 20 for a span above 20. k is held as a double after every step; the span stays extended.
double GraduationScale(const TPaintM& PaintM) {
    const Ext Span = Ext(PaintM.FXMax) - Ext(PaintM.FXMin);
    double K = 1;
    if (Span < 20) {
        while (Span * K <= 20) K = static_cast<double>(10 * Ext(K));
        K = static_cast<double>(Ext(K) / 10);
    } else if (Span > 20) {
        while (Span * K >= 20) K = static_cast<double>(0.1L * K);
        K = static_cast<double>(Ext(K) / 0.1L);
    }
    return K;
}

// The graduations j = round(Lo k) .. round(Hi k) - 1 of one axis, each with its value j / k.
template <typename Mark>
void ForEachGraduation(double Lo, double Hi, double K, Mark&& Draw) {
    const auto First = RoundCounter(Ext(Lo) * K);
    const auto End = RoundCounter(Ext(Hi) * K);
    if (!First || !End) return;
    for (std::int64_t J = *First; J < *End; ++J) Draw(Ext(J) / K);
}

} // namespace

void ClearImage(TImage& Image) {
    TCanvas& Canvas = Image.Canvas();
    Canvas.Brush.Style = bsSolid;
    Canvas.Brush.Color = clWhite;
    Canvas.FillRect(Canvas.ClipRect());
}

void DrawAxis(TImage& Image, const TPaintM& PaintM) {
    TCanvas& Canvas = Image.Canvas();
    const int W = Image.Width(), H = Image.Height();
    const Ext XMin = PaintM.FXMin, XMax = PaintM.FXMax;
    const Ext YMin = PaintM.FYMin, YMax = PaintM.FYMax;
    Canvas.Pen.Color = clGreen;
    Canvas.Pen.Width = 1;

    // The X axis on the row of Y = 0, which may lie off the picture; the arrow at its right end.
    const int Y0 = RoundPixel(H * YMax / (YMax - YMin));
    Canvas.MoveTo(0, Y0);
    Canvas.LineTo(W, Y0);
    Canvas.LineTo(W - 10, Y0 - 5);
    Canvas.MoveTo(W, Y0);
    Canvas.LineTo(W - 10, Y0 + 5);
    Canvas.TextOut(W - 14, Y0 - 20, "X");

    // The Y axis on the column of X = 0; the arrow at its top end.
    const int X0 = RoundPixel(-W * XMin / (XMax - XMin));
    Canvas.MoveTo(X0, 0);
    Canvas.LineTo(X0, H);
    Canvas.MoveTo(X0, 0);
    Canvas.LineTo(X0 - 5, 10);
    Canvas.MoveTo(X0, 0);
    Canvas.LineTo(X0 + 5, 10);
    Canvas.TextOut(X0 + 8, 2, "Y");

    // Label first, then the dot, so the dot's white inside lies over the axis line.
    const double K = GraduationScale(PaintM);
    ForEachGraduation(PaintM.FXMin, PaintM.FXMax, K, [&](Ext V) {
        const int PX = RoundPixel((V - XMin) * W / (XMax - XMin));
        Canvas.TextOut(PX + 3, Y0 + 3, FloatToStr(V));
        Canvas.Ellipse(PX - 2, Y0 - 2, PX + 2, Y0 + 2);
    });
    ForEachGraduation(PaintM.FYMin, PaintM.FYMax, K, [&](Ext V) {
        const int PY = RoundPixel((V - YMax) * H / (YMin - YMax));
        Canvas.TextOut(X0 + 3, PY + 3, FloatToStr(V));
        Canvas.Ellipse(X0 - 2, PY - 2, X0 + 2, PY + 2);
    });
}
