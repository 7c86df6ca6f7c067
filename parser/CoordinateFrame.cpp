/*
 * Maps plot coordinates to picture pixels and columns back to X. The Y range follows from the X
 * span and the picture's proportions, so a unit is equally long on both axes.
 */
#include "FloatFaults.h"
#include "PixelRound.h"
#include "plotter.h"

using Ext = long double;

TPaintM::TPaintM(const TImage& Image, double XMin, double XMax)
    : FWidth(Image.Width()), FHeight(Image.Height()), FXMin(XMin), FXMax(XMax) {
    fpu::ClearFaults();
    // For X from -10 to 10 on 400 by 300 pixels: 20 * -0.5 * 300 / 400 = -7.5.
    FYMin = fpu::Checked(static_cast<double>((Ext(XMax) - Ext(XMin)) * -0.5L * FHeight / FWidth));
    FYMax = -FYMin;
}

void TPaintM::SetXRange(double XMin, double XMax) {
    fpu::ClearFaults();
    // Needs the old span, so it comes before FXMin and FXMax are overwritten.
    const double F =
        fpu::Checked(static_cast<double>((Ext(XMax) - Ext(XMin)) / (Ext(FXMax) - Ext(FXMin))));
    FXMin = XMin;
    FXMax = XMax;
    FYMin = static_cast<double>(Ext(FYMin) * F);
    FYMax = static_cast<double>(Ext(FYMax) * F);
}

double TPaintM::ColumnToX(int Column) const {
    return static_cast<double>(Ext(FXMin) + ((Ext(FXMax) - Ext(FXMin)) * Column) / FWidth);
}

int TPaintM::RowOf(double Y) const {
    // Negative while FYMin < FYMax, so FYMax falls on row 0 and rows grow downwards.
    const double S = static_cast<double>(Ext(FHeight) / (Ext(FYMin) - Ext(FYMax)));
    return RoundPixel((Ext(Y) - Ext(FYMax)) * S);
}

TPoint TPaintM::MapPoint(int Column, double Y) const { return Point(Column, RowOf(Y)); }

TRect TPaintM::DotRect(int Column, double Y) const {
    const int Row = RowOf(Y);
    return Rect(Column - FLineWidth, Row - FLineWidth, Column + FLineWidth, Row + FLineWidth);
}
