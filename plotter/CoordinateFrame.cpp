/*
 * Maps between picture pixels and plot coordinates. The Y range is derived from the X range and
 * the picture's proportions, so a unit is equally long on both axes, and a new X range scales Y by
 * the same factor. Columns turn into X values, and Y values into rows.
 */
#include "PixelRound.h"
#include "plotter.h"

using Ext = long double;

// Every value that the frame holds as a double raises the fault of its computation
// (FrameValue).

TPaintM::TPaintM(const TImage& Image, double XMin, double XMax)
    : FWidth(Image.Width()), FHeight(Image.Height()), FXMin(XMin), FXMax(XMax) {
    // A 400 by 200 picture over X -10..10 gives 20 * -0.5 * 200 / 400 = -5, so Y runs -5..5.
    FYMin = FrameValue(
        [this](Ext Lo, Ext Hi, auto) {
            return static_cast<double>((Hi - Lo) * -0.5L * FHeight / FWidth);
        },
        XMin, XMax);
    FYMax = -FYMin;
}

void TPaintM::SetXRange(double XMin, double XMax) {
    // Going from -10..10 to -5..5 gives F = 0.5, and Y -5..5 becomes -2.5..2.5.
    const double F =
        FrameValue([](Ext NewLo, Ext NewHi, Ext Lo, Ext Hi,
                      auto) { return static_cast<double>((NewHi - NewLo) / (Hi - Lo)); },
                   XMin, XMax, FXMin, FXMax);
    const auto Scaled = [F](Ext Y, auto) { return static_cast<double>(Y * F); };
    // Both new ends of the Y range before any field changes: a fault leaves the frame whole.
    const double YMin = FrameValue(Scaled, FYMin);
    const double YMax = FrameValue(Scaled, FYMax);
    FXMin = XMin;
    FXMax = XMax;
    FYMin = YMin;
    FYMax = YMax;
}

double TPaintM::ColumnToX(int Column) const {
    return FrameValue(
        [this, Column](Ext XMin, Ext XMax, auto) {
            return static_cast<double>(XMin + ((XMax - XMin) * Column) / FWidth);
        },
        FXMin, FXMax);
}

int TPaintM::RowOf(double Y) const {
    return RoundPixel(FrameValue(
        [this](Ext Value, Ext YMin, Ext YMax, auto Hold) {
            // S is negative because rows grow downwards: height 200 over Y -5..5 gives -20, so Y =
            // 5 lands on row 0 and Y = 0 on row 100.
            const double S = Hold(static_cast<double>(FHeight / (YMin - YMax)));
            return (Value - YMax) * S;
        },
        Y, FYMin, FYMax));
}

TPoint TPaintM::MapPoint(int Column, double Y) const { return Point(Column, RowOf(Y)); }

TRect TPaintM::DotRect(int Column, double Y) const {
    const int Row = RowOf(Y);
    return Rect(Column - FLineWidth, Row - FLineWidth, Column + FLineWidth, Row + FLineWidth);
}
