#include "FloatFaults.h"
#include "NumberText.h"
#include "PixelRound.h"
#include "plotter.h"

using Ext = long double;

namespace {

using fpu::Widen;

// The spacing of the graduations as a power of ten, from the X span alone: the largest power
// with span × k ≤ 20 for a span below 20, ten times the first power that brings span × k below
// 20 for a span above 20. k is held as a double after every step; the span stays extended. A
// span that no power of ten brings to 20 (an empty or reversed range, a few denormals) makes k
// overflow, which raises.
double GraduationScale(const TPaintM& PaintM) {
    fpu::ClearFaults();
    const Ext Span = Widen(PaintM.FXMax) - Widen(PaintM.FXMin);
    double K = 1;
    if (Span < 20) {
        while (Span * K <= 20) K = fpu::Checked(static_cast<double>(10 * Ext(K)));
        K = fpu::Checked(static_cast<double>(Ext(K) / 10));
    } else if (Span > 20) {
        while (Span * K >= 20) K = fpu::Checked(static_cast<double>(0.1L * K));
        K = fpu::Checked(static_cast<double>(Ext(K) / 0.1L));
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
    const double XMin = PaintM.FXMin, XMax = PaintM.FXMax;
    const double YMin = PaintM.FYMin, YMax = PaintM.FYMax;
    Canvas.Pen.Color = clGreen;
    Canvas.Pen.Width = 1;

    // The X axis on the row of Y = 0, which may lie off the picture; the arrow at its right end.
    const int Y0 = RoundPixel(
        FrameValue([H](Ext Lo, Ext Hi, auto) { return H * Hi / (Hi - Lo); }, YMin, YMax));
    Canvas.MoveTo(0, Y0);
    Canvas.LineTo(W, Y0);
    Canvas.LineTo(W - 10, Y0 - 5);
    Canvas.MoveTo(W, Y0);
    Canvas.LineTo(W - 10, Y0 + 5);
    Canvas.TextOut(W - 14, Y0 - 20, "X");

    // The Y axis on the column of X = 0; the arrow at its top end.
    const int X0 = RoundPixel(
        FrameValue([W](Ext Lo, Ext Hi, auto) { return -W * Lo / (Hi - Lo); }, XMin, XMax));
    Canvas.MoveTo(X0, 0);
    Canvas.LineTo(X0, H);
    Canvas.MoveTo(X0, 0);
    Canvas.LineTo(X0 - 5, 10);
    Canvas.MoveTo(X0, 0);
    Canvas.LineTo(X0 + 5, 10);
    Canvas.TextOut(X0 + 8, 2, "Y");

    // Label first, then the dot, so the dot's white inside lies over the axis line.
    const double K = GraduationScale(PaintM);
    ForEachGraduation(XMin, XMax, K, [&](Ext V) {
        const int PX = RoundPixel(FrameValue(
            [V, W](Ext Lo, Ext Hi, auto) { return (V - Lo) * W / (Hi - Lo); }, XMin, XMax));
        Canvas.TextOut(PX + 3, Y0 + 3, FloatToStr(V));
        Canvas.Ellipse(PX - 2, Y0 - 2, PX + 2, Y0 + 2);
    });
    ForEachGraduation(YMin, YMax, K, [&](Ext V) {
        const int PY = RoundPixel(FrameValue(
            [V, H](Ext Lo, Ext Hi, auto) { return (V - Hi) * H / (Lo - Hi); }, YMin, YMax));
        Canvas.TextOut(X0 + 3, PY + 3, FloatToStr(V));
        Canvas.Ellipse(X0 - 2, PY - 2, X0 + 2, PY + 2);
    });
}
