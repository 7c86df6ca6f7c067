// The plotter: the coordinate frame of the picture, the axes with their graduations, the
// drawing of one expression as dots or as a polyline, and the list of plotted curves with its
// full redraw.
//
// Formulas work with long double intermediates and store doubles; every rounding to a pixel
// goes to the nearest integer with ties to even.
#pragma once

#include "Graphics.h"
#include "ShortString.h"
#include "Strings.h"
#include "parser.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// How far outside the picture a computed row or column may lie. A value beyond it is drawn at
// this distance instead: the line towards it still leaves the picture on the correct side, and
// nothing wraps round to the other side of the 32-bit range.
constexpr int PixelLimit = 1 << 30;

// The coordinate frame: the X range from the left edge (column 0) to the right edge (column
// FWidth), the Y range from the bottom edge (row FHeight) to the top edge (row 0), the colour
// that the next curve gets and the dot size of the curve being drawn. The window reads and
// writes FColor, FYMin and FYMax directly; the frame checks none of its ranges, and every value
// that it computes raises the platform's fault (EInvalidOp, EZeroDivide, EOverflow) where its
// arithmetic faults, as on a floating-point unit that traps.
class TPaintM {
public:
    // Takes the picture's size and derives a Y range centred on 0 with the picture's
    // proportions, so that a pixel stands for the same distance along both axes.
    TPaintM(const TImage& Image, double XMin, double XMax);

    // Sets the X range and scales the Y range by the ratio of the spans, about Y = 0. A fault of
    // that arithmetic (EZeroDivide or EInvalidOp when the current X range is empty, EOverflow
    // when a value leaves the double range) raises before any field changes.
    void SetXRange(double XMin, double XMax);
    // The X of a pixel column: FXMin at column 0, FXMax at column FWidth.
    double ColumnToX(int Column) const;
    // The pixel of (column, Y): the column unchanged, the row of Y. A row beyond PixelLimit is
    // held there; NaN has no row and raises EInvalidOp.
    TPoint MapPoint(int Column, double Y) const;
    // The square of side 2 FLineWidth centred on the pixel of (column, Y).
    TRect DotRect(int Column, double Y) const;

    TColor FColor = clBlack;
    int FWidth = 0;
    int FHeight = 0;
    double FXMin = 0;
    double FXMax = 0;
    double FYMin = 0;
    double FYMax = 0;
    int FLineWidth = 1;

private:
    int RowOf(double Y) const;
};

// Fills the picture with white; leaves the brush solid white, which the dots and the labels of
// the rest of a redraw are filled with.
void ClearImage(TImage& Image);

// Draws the X and Y axes with arrow heads, their letters and the graduations: dots of 4 by 4
// pixels on the axes, each labelled with its value, spaced by a power of ten chosen from the
// width of the X range. Leaves the pen green of width 1 and the brush untouched. A fault of its
// arithmetic raises where it happens, leaving what was drawn: an X range for which no power of
// ten gives 2 to 200 graduations (reversed, empty, a few denormals wide) makes the scale
// overflow after the axes' lines and letters are drawn.
void DrawAxis(TImage& Image, const TPaintM& PaintM);

// Draw one expression in X over the columns 1 to the picture's width, with the canvas's pen
// as the caller set it. A column whose value cannot be computed is skipped (and breaks the
// polyline); a FunError ends the drawing and passes on, leaving what was drawn.
// DrawFunDots puts a circle in the frame's DotRect of every computed column and leaves the
// pen as it was; DrawFunLines joins consecutive computed columns and sets the pen width to 1
// once it has run to its end.
void DrawFunDots(std::string_view Exp, TImage& Image, const TPaintM& PaintM);
void DrawFunLines(std::string_view Exp, TImage& Image, const TPaintM& PaintM);

// The value of the curve's expression at one column, as both routines compute it: nothing for a
// column to be skipped; a FunError passes on.
std::optional<double> ColumnValue(CurveValues& Values, const TPaintM& PaintM, int Column);

// One plotted curve.
struct TCurveRec {
    TColor Color = clBlack;
    TShortString Expression;    // trimmed, it is the curve's key
    std::uint8_t DrawStyle = 0; // 1: lines; anything else: dots
    int LineWidth = 1;          // pen width and half the side of a dot's square
};

// The curves on the picture, keyed by the trimmed expression without regard to letter case, in
// drawing order. The picture and the frame are not owned and must outlive the list.
class TDrawQuorvel {
public:
    TDrawQuorvel(TImage& Image, TPaintM& PaintM);
    TDrawQuorvel(const TDrawQuorvel&) = delete;
    TDrawQuorvel& operator=(const TDrawQuorvel&) = delete;

    // Appends the curve, or replaces the record of the curve with the same key in place; the
    // key keeps the text with which the curve was first added, and that text is drawn.
    void AddFun(const TCurveRec& R);
    // Removes the curve whose key equals the trimmed text; nothing when there is none.
    void DeleteFun(std::string_view S);
    // Removes every curve and fills the picture with white, without axes.
    void ClearAll();
    // White ground, every curve in order, then the axes over them; afterwards the brush is
    // clear. An exception from a curve ends the redraw there and passes on: the later curves
    // and the axes are not drawn, and the list stays as it was.
    void DrawAll();

    // The number of curves: the length of the record list, which always equals that of the keys.
    int Count() const { return static_cast<int>(FFuns.size()); }
    const std::vector<TCurveRec>& Funs() const { return FFuns; }

private:
    TImage& FImage;
    TPaintM& FPaintM;
    std::vector<TCurveRec> FFuns;
    TStringList FKeys;

public:
    // The keys in drawing order, read by the window for its list of drawn expressions.
    const TStringList& FExpList = FKeys;
};
