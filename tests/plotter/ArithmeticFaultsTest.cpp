// Arithmetic faults of the frame, the axes and the mapping of values to pixels: each raises the
// platform's exception in the call that causes it, as a trapping floating-point unit would,
// leaves no fault flag pending, and ends a redraw instead of hanging it.
#include "EngineSetup.h"
#include "Graphics.h"
#include "PictureProbe.h"
#include "parser.h"
#include "plotter.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

using Call = TCanvasCall;
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// The names of the faults, as the tables and the failure reports show them.
const std::string None = "no fault", InvalidOp = "EInvalidOp", ZeroDivide = "EZeroDivide",
                  Overflow = "EOverflow";

int PendingFaults() { return std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW); }

TCurveRec RedLines(const char* Exp) {
    TCurveRec R;
    R.Color = clRed;
    R.Expression = Exp;
    R.DrawStyle = 1;
    return R;
}

// The arithmetic fault that the call raised, or None.
template <typename Fn>
std::string FaultOf(Fn&& Run) {
    try {
        Run();
    } catch (const EInvalidOp&) {
        return InvalidOp;
    } catch (const EZeroDivide&) {
        return ZeroDivide;
    } catch (const EOverflow&) {
        return Overflow;
    }
    return None;
}

class ArithmeticFaultsTest : public ::testing::Test {
protected:
    void SetUp() override { SetUpEngine(); }

    // The canvas calls of a redraw or a drawing, and the fault that ended it.
    template <typename Fn>
    std::string Recorded(Fn&& Run) {
        Calls.clear();
        Image.Canvas().Record(&Calls);
        const std::string Fault = FaultOf(Run);
        Image.Canvas().Record(nullptr);
        return Fault;
    }
    // The lines, dots and texts recorded (not the clearing), of one pen colour or of any.
    std::size_t Drawn(std::optional<TColor> Pen = std::nullopt) const {
        std::size_t N = 0;
        for (const Call& C : Calls) N += C.Kind != Call::FillRect && (!Pen || C.Pen.Color == *Pen);
        return N;
    }

    TImage Image;
    TPaintM Frame{Image, -10, 10};
    TDrawQuorvel List{Image, Frame};
    std::vector<Call> Calls;
};

// No power of ten brings the span of these ranges to 20 graduations: the scale overflows once
// the axes' lines and letters (13 calls) are drawn, before any graduation. A curve before the
// axes is drawn all the same where its rows can be found; where the Y range has shrunk to a few
// denormals, finding its first row overflows already.
TEST_F(ArithmeticFaultsTest, RangesWithoutAGraduationScaleRaiseOverflowFromTheRedraw) {
    const struct {
        double XMin, XMax;
        bool CurveDrawn;
    } Cases[] = {
        {1, -1, true}, {5, 4.9999, true}, {10, -10, true}, {5.9e-323, 0, false}, {0, 1e-310, false},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(std::to_string(C.XMin) + ".." + std::to_string(C.XMax));
        TPaintM F(Image, -10, 10);
        F.SetXRange(C.XMin, C.XMax);
        TDrawQuorvel Empty(Image, F);
        EXPECT_EQ(Recorded([&] { Empty.DrawAll(); }), Overflow);
        EXPECT_EQ(Drawn(clGreen), 13u);
        EXPECT_EQ(Drawn(), 13u);

        TDrawQuorvel One(Image, F);
        One.AddFun(RedLines("X"));
        EXPECT_EQ(Recorded([&] { One.DrawAll(); }), Overflow);
        EXPECT_EQ(Drawn(clRed), C.CurveDrawn ? 500u : 0u);
        EXPECT_EQ(Drawn(clGreen), C.CurveDrawn ? 13u : 0u);
        EXPECT_EQ(One.Count(), 1);
        EXPECT_EQ(PendingFaults(), 0);
    }
}

// The Y range is scaled with the X range in steps that each hold a double; a fault in any of
// them raises before a field changes.
TEST_F(ArithmeticFaultsTest, ARangeThatFaultsLeavesTheFrameAsItWas) {
    const struct {
        const char* What;
        double XMin, XMax, YMin, YMax; // the frame before
        double NewXMin, NewXMax;
        std::string Expected;
    } Cases[] = {
        {"Y range beyond the doubles", -10, 10, -1e308, 1e308, -20, 20, Overflow},
        {"scale beyond the doubles", 0, 1e-300, -1, 1, -1e300, 1e300, Overflow},
        {"empty to empty", 3, 3, 0, 0, 3, 3, InvalidOp},
        {"empty to wide", 3, 3, 0, 0, -10, 10, ZeroDivide},
        {"infinite scale of an empty Y range", -10, 10, 0, 0, -Inf, Inf, InvalidOp},
        {"infinite ends of one sign", -10, 10, -10, 10, Inf, Inf, InvalidOp},
    };
    for (const auto& C : Cases) {
        TPaintM F(Image, -10, 10);
        F.FXMin = C.XMin, F.FXMax = C.XMax, F.FYMin = C.YMin, F.FYMax = C.YMax;
        EXPECT_EQ(FaultOf([&] { F.SetXRange(C.NewXMin, C.NewXMax); }), C.Expected) << C.What;
        EXPECT_EQ(F.FXMin, C.XMin) << C.What;
        EXPECT_EQ(F.FXMax, C.XMax) << C.What;
        EXPECT_EQ(F.FYMin, C.YMin) << C.What;
        EXPECT_EQ(F.FYMax, C.YMax) << C.What;
        EXPECT_EQ(PendingFaults(), 0) << C.What;
    }
}

// The row scale is held as a double, and rounding has no row for NaN. The mapping lies outside
// the guard of a column, so its fault ends the drawing at the first computed column; the axes
// fault on the same ranges where the row of Y = 0 cannot be found.
TEST_F(ArithmeticFaultsTest, AYRangeWithoutRowsRaisesFromTheMappingAndTheAxes) {
    const struct {
        const char* What;
        double YMin, YMax;
        std::string Mapping, Axes;
    } Cases[] = {
        {"empty at 0", 0, 0, ZeroDivide, InvalidOp},
        {"empty at 5", 5, 5, ZeroDivide, ZeroDivide},
        {"a denormal wide", 0, 1e-320, Overflow, None},
        {"infinite", -Inf, Inf, InvalidOp, InvalidOp},
        {"not a number", -10, NaN, InvalidOp, InvalidOp},
    };
    List.AddFun(RedLines("5"));
    for (const auto& C : Cases) {
        Frame.FYMin = C.YMin;
        Frame.FYMax = C.YMax;
        EXPECT_EQ(FaultOf([&] { Frame.MapPoint(1, 0); }), C.Mapping) << C.What;
        EXPECT_EQ(FaultOf([&] { Frame.DotRect(1, 0); }), C.Mapping) << C.What;
        EXPECT_EQ(Recorded([&] { DrawFunLines("5", Image, Frame); }), C.Mapping) << C.What;
        EXPECT_TRUE(Calls.empty()) << C.What;
        EXPECT_EQ(Recorded([&] { DrawFunDots("5", Image, Frame); }), C.Mapping) << C.What;
        EXPECT_TRUE(Calls.empty()) << C.What;
        EXPECT_EQ(FaultOf([&] { DrawAxis(Image, Frame); }), C.Axes) << C.What;
        EXPECT_EQ(Recorded([&] { List.DrawAll(); }), C.Mapping) << C.What;
        EXPECT_EQ(Drawn(), 0u) << C.What;
        EXPECT_EQ(PendingFaults(), 0) << C.What;
    }
}

// The X of a column is computed inside the guard: its fault skips the column, as an arithmetic
// fault of the library does. The axes, outside any guard, raise it at the column of X = 0,
// after the X axis and its letter (6 calls).
TEST_F(ArithmeticFaultsTest, AnXRangeWithoutColumnsSkipsEveryColumnAndTheAxesRaise) {
    Frame.FXMin = -Inf;
    Frame.FXMax = Inf;
    EXPECT_THROW(Frame.ColumnToX(1), EInvalidOp);
    Image.Canvas().Pen.Width = 3;
    EXPECT_EQ(Recorded([&] { DrawFunLines("5", Image, Frame); }), None);
    EXPECT_TRUE(Calls.empty());
    EXPECT_EQ(Image.Canvas().Pen.Width, 1);
    List.AddFun(RedLines("5"));
    EXPECT_EQ(Recorded([&] { List.DrawAll(); }), InvalidOp);
    EXPECT_EQ(Drawn(), 6u);
    EXPECT_EQ(PendingFaults(), 0);
}

} // namespace
