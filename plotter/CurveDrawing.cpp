#include "parser.h"
#include "plotter.h"

#include <optional>
#include <string>

// Only the computation is guarded: an expression error ends the whole drawing, any other failure
// (an arithmetic fault of the library, a number text that cannot be read, a result beyond the
// double range) only this column.
std::optional<double> ColumnValue(CurveValues& Values, const TPaintM& PaintM, int Column) {
    try {
        return Values.At(PaintM.ColumnToX(Column));
    } catch (const FunError&) {
        throw;
    } catch (...) {
        return std::nullopt;
    }
}

void DrawFunDots(std::string_view Exp, TImage& Image, const TPaintM& PaintM) {
    const int N = Image.Width();
    CurveValues Values(Exp);
    for (int Column = 1; Column <= N; ++Column) {
        const std::optional<double> Y = ColumnValue(Values, PaintM, Column);
        if (Y) Image.Canvas().Ellipse(PaintM.DotRect(Column, *Y));
    }
}

void DrawFunLines(std::string_view Exp, TImage& Image, const TPaintM& PaintM) {
    const int N = Image.Width();
    bool PenUp = true;
    CurveValues Values(Exp);
    for (int Column = 1; Column <= N; ++Column) {
        const std::optional<double> Y = ColumnValue(Values, PaintM, Column);
        if (!Y) {
            PenUp = true;
            continue;
        }
        const TPoint P = PaintM.MapPoint(Column, *Y);
        if (PenUp) {
            Image.Canvas().MoveTo(P.X, P.Y);
            PenUp = false;
        } else {
            Image.Canvas().LineTo(P.X, P.Y);
        }
    }
    Image.Canvas().Pen.Width = 1;
}
