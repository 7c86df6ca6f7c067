// Drawing one expression over the columns of the picture, as dots or as a polyline, with the
// expression engine and the function library behind it.
#include "EngineSetup.h"
#include "Graphics.h"
#include "PictureProbe.h"
#include "parser.h"
#include "plotter.h"

#include <gtest/gtest.h>

namespace {

using Call = TCanvasCall;

class CurveDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetUpEngine();
        ClearImage(Image);
        Canvas().Pen = TPen{clRed, 1};
    }

    TCanvas& Canvas() { return Image.Canvas(); }
    const QImage& Picture() { return Image.Picture().Bitmap()->Image(); }

    template <typename Draw>
    std::vector<Call> Recorded(Draw&& D) {
        std::vector<Call> Calls;
        Canvas().Record(&Calls);
        D();
        Canvas().Record(nullptr);
        return Calls;
    }
    std::vector<Call> Lines(std::string_view Exp) {
        return Recorded([&] { DrawFunLines(Exp, Image, Frame); });
    }
    std::vector<Call> Dots(std::string_view Exp) {
        return Recorded([&] { DrawFunDots(Exp, Image, Frame); });
    }

    TImage Image;
    TPaintM Frame{Image, -10, 10};
};

TEST_F(CurveDrawingTest, XIsTheDiagonalFromColumnOneToTheCorner) {
    const std::vector<Call> Calls = Lines("X");
    ASSERT_EQ(Calls.size(), 500u);
    EXPECT_EQ(Calls[0].Kind, Call::MoveTo);
    EXPECT_EQ(Calls[0].At, Point(1, 499));
    for (int C = 2; C <= 500; ++C) {
        EXPECT_EQ(Calls[std::size_t(C - 1)].Kind, Call::LineTo);
        EXPECT_EQ(Calls[std::size_t(C - 1)].At, Point(C, 500 - C));
    }
    PixelSet Diagonal;
    for (int C = 1; C <= 499; ++C) Diagonal.insert({C, 500 - C});
    EXPECT_EQ(PixelsOf(Picture(), clRed), Diagonal);
}

TEST_F(CurveDrawingTest, AConstantIsOneRow) {
    Lines("5");
    PixelSet Row;
    for (int C = 1; C <= 499; ++C) Row.insert({C, 125});
    EXPECT_EQ(PixelsOf(Picture(), clRed), Row);
}

TEST_F(CurveDrawingTest, OneOverXSkipsColumn250AndStartsTheRightBranchWithAMove) {
    const std::vector<Call> L = Lines("1/X");
    ASSERT_EQ(L.size(), 499u);
    for (std::size_t I = 0; I < L.size(); ++I) {
        const int Column = L[I].At.X;
        EXPECT_NE(Column, 250);
        EXPECT_EQ(L[I].Kind, (Column == 1 || Column == 251) ? Call::MoveTo : Call::LineTo)
            << Column;
    }
    EXPECT_EQ(L[249].At.X, 251);
    // Nothing joins the branches: no pixel between the two pieces in column 250.
    for (int Y = 0; Y < 500; ++Y) EXPECT_NE(PixelAt(Picture(), 250, Y), clRed) << Y;

    const std::vector<Call> D = Dots("1/X");
    ASSERT_EQ(D.size(), 499u);
    for (const Call& C : D) EXPECT_NE(C.Box.Left, 250 - Frame.FLineWidth);
}

TEST_F(CurveDrawingTest, SquareRootStartsAtColumn250) {
    const std::vector<Call> L = Lines("sqrt(X)");
    ASSERT_EQ(L.size(), 251u);
    EXPECT_EQ(L[0].Kind, Call::MoveTo);
    EXPECT_EQ(L[0].At, Point(250, 250));
    const std::vector<Call> D = Dots("sqrt(X)");
    ASSERT_EQ(D.size(), 251u);
    EXPECT_EQ(D[0].Box, Rect(249, 249, 251, 251));
}

TEST_F(CurveDrawingTest, AnExpressionErrorEndsTheDrawingAndPassesOn) {
    Canvas().Pen.Width = 3;
    for (bool AsLines : {true, false}) {
        std::vector<Call> Calls;
        Canvas().Record(&Calls);
        if (AsLines)
            EXPECT_THROW(DrawFunLines("2x+3", Image, Frame), FunError);
        else
            EXPECT_THROW(DrawFunDots("2x+3", Image, Frame), FunError);
        Canvas().Record(nullptr);
        EXPECT_TRUE(Calls.empty());
        // An aborted polyline leaves the pen as it was.
        EXPECT_EQ(Canvas().Pen.Width, 3);
    }
    EXPECT_TRUE(PixelsOf(Picture(), clRed).empty());
}

TEST_F(CurveDrawingTest, DotsAreCirclesInSquaresOfTwiceThePenWidth) {
    for (int Width : {1, 3}) {
        ClearImage(Image);
        Frame.FLineWidth = Width;
        Canvas().Pen.Width = Width;
        const std::vector<Call> D = Dots("0");
        ASSERT_EQ(D.size(), 500u);
        for (int C = 1; C <= 500; ++C) {
            const Call& K = D[std::size_t(C - 1)];
            EXPECT_EQ(K.Box, Rect(C - Width, 250 - Width, C + Width, 250 + Width));
            EXPECT_EQ(K.Pen, (TPen{clRed, Width}));
            EXPECT_EQ(K.Brush, (TBrush{clWhite, bsSolid}));
        }
        // The dots pile up into a band of the pen colour; the last one, on column 500, shows
        // only its left half.
        const TRect Band = ExtentOf(PixelsOf(Picture(), clRed));
        EXPECT_EQ(Band, Width == 1 ? Rect(0, 249, 500, 251) : Rect(0, 246, 500, 254));
    }
}

TEST_F(CurveDrawingTest, LinesResetThePenWidthAndDotsKeepIt) {
    Canvas().Pen.Width = 3;
    DrawFunDots("X", Image, Frame);
    EXPECT_EQ(Canvas().Pen.Width, 3);
    DrawFunLines("X", Image, Frame);
    EXPECT_EQ(Canvas().Pen.Width, 1);
    // Also when every column is skipped.
    Canvas().Pen.Width = 2;
    DrawFunLines("sqrt(X-20)", Image, Frame);
    EXPECT_EQ(Canvas().Pen.Width, 1);
}

TEST_F(CurveDrawingTest, EverySkippedColumnBreaksTheLine) {
    // ln(sin(X)) exists only where sin is positive: each stretch starts with a move.
    const std::vector<Call> L = Lines("ln(sin(X))");
    int Moves = 0;
    for (std::size_t I = 0; I < L.size(); ++I) {
        if (L[I].Kind != Call::MoveTo) {
            EXPECT_EQ(L[I].At.X, L[I - 1].At.X + 1) << "a line over a gap at " << L[I].At.X;
            continue;
        }
        ++Moves;
        if (I > 0) {
            EXPECT_GT(L[I].At.X, L[I - 1].At.X + 1);
        }
    }
    // sin(X) > 0 on (-2π, -π), (0, π), (2π, 3π) and the end of (-4π, -3π) within -10..10.
    EXPECT_EQ(Moves, 4);
}

} // namespace
