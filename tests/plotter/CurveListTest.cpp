// The list of plotted curves: keys, records, and the full redraw with the axes over the curves.
#include "EngineSetup.h"
#include "Graphics.h"
#include "PictureProbe.h"
#include "parser.h"
#include "plotter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Call = TCanvasCall;

TCurveRec Curve(std::string Exp, TColor Color, std::uint8_t Style = 1, int Width = 1) {
    TCurveRec R;
    R.Color = Color;
    R.Expression = Exp;
    R.DrawStyle = Style;
    R.LineWidth = Width;
    return R;
}

class CurveListTest : public ::testing::Test {
protected:
    void SetUp() override { SetUpEngine(); }

    std::vector<std::string> Keys() const { return List.FExpList.Lines(); }
    const QImage& Picture() { return Image.Picture().Bitmap()->Image(); }

    TImage Image;
    TPaintM Frame{Image, -10, 10};
    TDrawQuorvel List{Image, Frame};
};

TEST_F(CurveListTest, AddingTheSameKeyReplacesTheRecordInPlaceAndKeepsTheFirstText) {
    List.AddFun(Curve("  sin(X) ", clRed, 1, 3));
    List.AddFun(Curve("2X+3", clBlue));
    List.AddFun(Curve("SIN(X)", clGreen, 0, 1));
    List.AddFun(Curve("2X+3", clNavy, 0, 2));
    EXPECT_EQ(Keys(), (std::vector<std::string>{"sin(X)", "2X+3"}));
    ASSERT_EQ(List.Count(), 2);
    ASSERT_EQ(List.Funs().size(), 2u);
    EXPECT_EQ(List.Funs()[0].Color, clGreen);
    EXPECT_EQ(List.Funs()[0].DrawStyle, 0);
    EXPECT_EQ(List.Funs()[0].Expression.str(), "SIN(X)");
    EXPECT_EQ(List.Funs()[1].Color, clNavy);
    EXPECT_EQ(List.Funs()[1].LineWidth, 2);
    // Nothing is drawn until a redraw.
    EXPECT_FALSE(Image.Picture().HasBitmap());
}

TEST_F(CurveListTest, TheKeyDrawnIsTheFirstSpelling) {
    List.AddFun(Curve("2X+3", clRed));
    List.AddFun(Curve("2x+3", clBlue)); // drawn as written, lower-case x would fail
    EXPECT_EQ(Keys(), std::vector<std::string>{"2X+3"});
    EXPECT_NO_THROW(List.DrawAll());
    EXPECT_FALSE(PixelsOf(Picture(), clBlue).empty());
}

TEST_F(CurveListTest, ExpressionsAreCutTo255Characters) {
    const std::string Long = "1+" + std::string(300, '1');
    List.AddFun(Curve(Long, clRed));
    ASSERT_EQ(List.Count(), 1);
    EXPECT_EQ(Keys()[0], Long.substr(0, 255));
    List.DeleteFun(Curve(Long, clRed).Expression);
    EXPECT_EQ(List.Count(), 0);
}

TEST_F(CurveListTest, DeletingMovesTheLaterCurvesDown) {
    const struct {
        std::vector<std::string> Delete;
        std::vector<std::string> Keys;
        std::vector<TColor> Colors;
    } Cases[] = {
        {{"B"}, {"A", "C"}, {clRed, clBlue}},
        {{" c "}, {"A", "B"}, {clRed, clLime}},
        {{"a"}, {"B", "C"}, {clLime, clBlue}},
        {{"D", ""}, {"A", "B", "C"}, {clRed, clLime, clBlue}},
        {{"A", "B", "C"}, {}, {}},
    };
    for (const auto& K : Cases) {
        TDrawQuorvel L(Image, Frame);
        L.AddFun(Curve("A", clRed, 1, 1));
        L.AddFun(Curve("B", clLime, 0, 2));
        L.AddFun(Curve("C", clBlue, 1, 3));
        for (const std::string& D : K.Delete) L.DeleteFun(D);
        EXPECT_EQ(L.FExpList.Lines(), K.Keys);
        ASSERT_EQ(L.Count(), int(K.Keys.size()));
        ASSERT_EQ(L.Funs().size(), K.Keys.size());
        for (std::size_t I = 0; I < K.Keys.size(); ++I) {
            const TCurveRec& R = L.Funs()[I];
            EXPECT_EQ(R.Expression.str(), K.Keys[I]);
            EXPECT_EQ(R.Color, K.Colors[I]);
            // Style and width travel with their record.
            EXPECT_EQ(R.LineWidth, R.Color == clRed ? 1 : R.Color == clLime ? 2 : 3);
        }
    }
}

TEST_F(CurveListTest, ClearAllLeavesAWhitePictureWithoutAxes) {
    List.AddFun(Curve("X", clRed));
    List.DrawAll();
    List.ClearAll();
    EXPECT_EQ(List.Count(), 0);
    EXPECT_EQ(List.FExpList.Count(), 0);
    EXPECT_TRUE(List.Funs().empty());
    EXPECT_EQ(PixelsOf(Picture(), clWhite).size(), 500u * 500u);
    EXPECT_EQ(Image.Canvas().Brush, (TBrush{clWhite, bsSolid}));
}

TEST_F(CurveListTest, RedrawWithoutCurvesShowsTheAxesAndKeepsTheBrushSolid) {
    List.DrawAll();
    EXPECT_FALSE(PixelsOf(Picture(), clGreen).empty());
    EXPECT_EQ(PixelAt(Picture(), 250, 110), clGreen);
    EXPECT_EQ(Image.Canvas().Brush, (TBrush{clWhite, bsSolid}));
}

TEST_F(CurveListTest, RedrawDrawsCurvesInOrderWithTheirOwnPensThenTheAxes) {
    List.AddFun(Curve("3.5", clRed, 1, 3));
    List.AddFun(Curve("X", clBlue, 0, 1));
    std::vector<Call> Calls;
    ClearImage(Image);
    Image.Canvas().Record(&Calls);
    List.DrawAll();
    Image.Canvas().Record(nullptr);

    // Ground, 500 columns of red lines, 500 blue dots of width 1, then only green.
    ASSERT_GT(Calls.size(), 1001u);
    EXPECT_EQ(Calls[0].Kind, Call::FillRect);
    for (std::size_t I = 1; I <= 500; ++I) EXPECT_EQ(Calls[I].Pen, (TPen{clRed, 3})) << I;
    for (std::size_t I = 501; I <= 1000; ++I) {
        EXPECT_EQ(Calls[I].Kind, Call::Ellipse);
        EXPECT_EQ(Calls[I].Pen, (TPen{clBlue, 1})) << I;
        EXPECT_EQ(Calls[I].Box.Right - Calls[I].Box.Left, 2) << "dots follow their own width";
    }
    for (std::size_t I = 1001; I < Calls.size(); ++I) EXPECT_EQ(Calls[I].Pen, (TPen{clGreen, 1}));
    EXPECT_EQ(Frame.FLineWidth, 1);
    EXPECT_EQ(Image.Canvas().Brush, (TBrush{clWhite, bsClear}));

    // The axes lie over the curve: where the red band crosses the Y axis, the axis shows.
    EXPECT_EQ(PixelAt(Picture(), 250, 162), clGreen);
    EXPECT_EQ(PixelAt(Picture(), 252, 162), clRed);
    EXPECT_EQ(PixelAt(Picture(), 250, 161), clGreen);
}

TEST_F(CurveListTest, AFailingCurveEndsTheRedrawBeforeTheLaterCurvesAndTheAxes) {
    List.AddFun(Curve("X", clRed, 1, 3));
    List.AddFun(Curve("2x", clBlue, 1, 3)); // lower-case x is no registered name
    List.AddFun(Curve("5", clFuchsia, 0, 2));
    EXPECT_THROW(List.DrawAll(), FunError);
    EXPECT_FALSE(PixelsOf(Picture(), clRed).empty());
    EXPECT_TRUE(PixelsOf(Picture(), clBlue).empty());
    EXPECT_TRUE(PixelsOf(Picture(), clFuchsia).empty());
    EXPECT_TRUE(PixelsOf(Picture(), clGreen).empty());
    EXPECT_EQ(Image.Canvas().Brush, (TBrush{clWhite, bsSolid}));
    EXPECT_EQ(Keys(), (std::vector<std::string>{"X", "2x", "5"}));

    // Once the failing curve is gone, the redraw is complete again.
    List.DeleteFun("2X");
    EXPECT_NO_THROW(List.DrawAll());
    EXPECT_FALSE(PixelsOf(Picture(), clFuchsia).empty());
    EXPECT_FALSE(PixelsOf(Picture(), clGreen).empty());
}

// Rows far beyond the picture (beyond 32 bits on the start frame, beyond 64 bits for exp over
// -100..100) are held at a distant limit: the redraw completes, a steep segment leaves the
// picture where the curve does, and no wrapped row draws a segment across it.
TEST_F(CurveListTest, SteepCurvesLeaveThePictureOnTheirOwnSideAndTheRedrawCompletes) {
    const struct {
        const char* Exp;
        double XMin, XMax;
        int FirstColumn, LastColumn; // where its band of width 3 lies on the picture
    } Cases[] = {
        {"X^8", -10, 10, 216, 284},    {"X^8", -100, 100, 245, 255},   {"exp(X)", -10, 10, 1, 309},
        {"exp(X)", -100, 100, 1, 262}, {"-exp(X)", -100, 100, 1, 262},
    };
    for (const auto& K : Cases) {
        SCOPED_TRACE(K.Exp + std::string(" over ") + std::to_string(K.XMax));
        TPaintM F(Image, -10, 10);
        F.SetXRange(K.XMin, K.XMax);
        TDrawQuorvel L(Image, F);
        L.AddFun(Curve(K.Exp, clRed, 1, 3));
        ASSERT_NO_THROW(L.DrawAll());
        EXPECT_EQ(Image.Canvas().Brush.Style, bsClear);
        const PixelSet Red = PixelsOf(Picture(), clRed);
        ASSERT_FALSE(Red.empty());
        const TRect Extent = ExtentOf(Red);
        EXPECT_EQ(Extent.Left, K.FirstColumn);
        EXPECT_EQ(Extent.Right - 1, K.LastColumn);
        // The curve runs off the edge it heads for: the top, or the bottom for -exp.
        const int Edge = K.Exp[0] == '-' ? 499 : 0;
        bool Leaves = false;
        for (const auto& [X, Y] : Red) Leaves = Leaves || (Y == Edge && X >= K.LastColumn - 1);
        EXPECT_TRUE(Leaves);
    }
}

} // namespace
