// Clearing the picture and drawing the axes with their graduations, read from the recorded
// canvas calls (positions, texts, pen and brush) and from the pixels where that shows more.
#include "Graphics.h"
#include "NumberText.h"
#include "PictureProbe.h"
#include "plotter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Call = TCanvasCall;

struct Graduation {
    std::string Label;
    TPoint LabelAt;
    TRect Dot;
};

struct AxisDrawing {
    std::vector<Call> Axes; // lines, arrows and the two letters
    std::vector<Graduation> X, Y;
};

class AxesTest : public ::testing::Test {
protected:
    TImage Image;
    TPaintM Frame{Image, -10, 10};
    std::vector<Call> Calls;

    // Redraws the ground and the axes, recording the axes' calls.
    void Draw() {
        ClearImage(Image);
        Calls.clear();
        Image.Canvas().Record(&Calls);
        DrawAxis(Image, Frame);
        Image.Canvas().Record(nullptr);
    }

    // Splits the recording: 13 calls of lines and letters, then label-and-dot pairs, the first
    // XCount of them along the X axis.
    AxisDrawing Parse(std::size_t XCount) const {
        AxisDrawing D;
        if (Calls.size() < 13) {
            ADD_FAILURE() << "only " << Calls.size() << " calls";
            return D;
        }
        EXPECT_EQ((Calls.size() - 13) % 2, 0u);
        D.Axes.assign(Calls.begin(), Calls.begin() + 13);
        for (std::size_t I = 13; I + 1 < Calls.size(); I += 2) {
            EXPECT_EQ(Calls[I].Kind, Call::TextOut);
            EXPECT_EQ(Calls[I + 1].Kind, Call::Ellipse);
            const Graduation G{Calls[I].Text, Calls[I].At, Calls[I + 1].Box};
            ((I - 13) / 2 < XCount ? D.X : D.Y).push_back(G);
        }
        return D;
    }

    static std::vector<std::string> Labels(const std::vector<Graduation>& G) {
        std::vector<std::string> L;
        for (const Graduation& One : G) L.push_back(One.Label);
        return L;
    }
};

TEST_F(AxesTest, ClearImageLeavesAWhitePictureAndASolidWhiteBrush) {
    TCanvas& Canvas = Image.Canvas();
    Canvas.Brush = TBrush{clRed, bsClear};
    Canvas.Pen.Color = clBlue;
    Canvas.MoveTo(0, 0);
    Canvas.LineTo(500, 500);
    ClearImage(Image);
    EXPECT_EQ(PixelsOf(Image.Picture().Bitmap()->Image(), clWhite).size(), 500u * 500u);
    EXPECT_EQ(Canvas.Brush, (TBrush{clWhite, bsSolid}));
}

TEST_F(AxesTest, StartFrameDrawsTheAxesArrowsAndLetters) {
    Image.Canvas().Brush = TBrush{clWhite, bsSolid};
    Image.Canvas().Pen = TPen{clRed, 3};
    Draw();
    const AxisDrawing D = Parse(20);
    const struct {
        Call::TKind Kind;
        TPoint At;
        std::string Text;
    } Expected[] = {
        {Call::MoveTo, {0, 250}, ""},   {Call::LineTo, {500, 250}, ""},
        {Call::LineTo, {490, 245}, ""}, {Call::MoveTo, {500, 250}, ""},
        {Call::LineTo, {490, 255}, ""}, {Call::TextOut, {486, 230}, "X"},
        {Call::MoveTo, {250, 0}, ""},   {Call::LineTo, {250, 500}, ""},
        {Call::MoveTo, {250, 0}, ""},   {Call::LineTo, {245, 10}, ""},
        {Call::MoveTo, {250, 0}, ""},   {Call::LineTo, {255, 10}, ""},
        {Call::TextOut, {258, 2}, "Y"},
    };
    ASSERT_EQ(D.Axes.size(), std::size(Expected));
    for (std::size_t I = 0; I < D.Axes.size(); ++I) {
        EXPECT_EQ(D.Axes[I].Kind, Expected[I].Kind) << I;
        EXPECT_EQ(D.Axes[I].At, Expected[I].At) << I;
        EXPECT_EQ(D.Axes[I].Text, Expected[I].Text) << I;
    }
    // Every call with the green pen of width 1, over the brush that clearing left.
    for (const Call& C : Calls) {
        EXPECT_EQ(C.Pen, (TPen{32768, 1}));
        EXPECT_EQ(C.Brush, (TBrush{clWhite, bsSolid}));
    }
    EXPECT_EQ(Image.Canvas().Pen, (TPen{clGreen, 1}));
}

TEST_F(AxesTest, StartFrameGraduatesBothAxesFromMinusTenToNine) {
    Draw();
    const AxisDrawing D = Parse(20);
    ASSERT_EQ(D.X.size(), 20u);
    ASSERT_EQ(D.Y.size(), 20u);
    for (int J = -10; J <= 9; ++J) {
        const Graduation& X = D.X[std::size_t(J + 10)];
        const int PX = 25 * (J + 10);
        EXPECT_EQ(X.Label, std::to_string(J));
        EXPECT_EQ(X.LabelAt, Point(PX + 3, 253));
        EXPECT_EQ(X.Dot, Rect(PX - 2, 248, PX + 2, 252));
        const Graduation& Y = D.Y[std::size_t(J + 10)];
        const int PY = 500 - 25 * (J + 10);
        EXPECT_EQ(Y.Label, std::to_string(J));
        EXPECT_EQ(Y.LabelAt, Point(253, PY + 3));
        EXPECT_EQ(Y.Dot, Rect(248, PY - 2, 252, PY + 2));
    }
}

TEST_F(AxesTest, ScaleAndGraduationsFollowTheWidthOfTheXRange) {
    const struct {
        double XMin, XMax;
        std::vector<std::string> FirstX; // the first labels along X
        std::string LastX;
        std::size_t XCount, YCount;
        int Spacing; // pixels between X graduations, 0 when not whole
    } Cases[] = {
        {0, 2, {"0", "0.1", "0.2", "0.3"}, "1.9", 20, 20, 25},
        {-1.25, 1.25, {"-1", "0"}, "0", 2, 2, 200},
        {-10, 30, {"-10", "-9"}, "29", 40, 40, 0},
        {-100, 100, {"-100", "-90", "-80"}, "90", 20, 20, 25},
        {-10, 189, {"-10", "-9"}, "188", 199, 200, 0},
        {-0.5, 0.5, {"-0.5", "-0.4"}, "0.4", 10, 10, 50},
        {-1000, 1000, {"-1000", "-900"}, "900", 20, 20, 25},
        // Y from -10.5 to 10.5: both ends round to the even neighbour, -10 and 10.
        {-10, 11, {"-10", "-9"}, "10", 21, 20, 0},
    };
    for (const auto& C : Cases) {
        Frame = TPaintM(Image, -10, 10);
        Frame.SetXRange(C.XMin, C.XMax);
        Draw();
        const AxisDrawing D = Parse(C.XCount);
        const std::vector<std::string> X = Labels(D.X);
        SCOPED_TRACE(FloatToStr(C.XMin) + ".." + FloatToStr(C.XMax));
        ASSERT_EQ(X.size(), C.XCount);
        EXPECT_EQ(std::vector<std::string>(X.begin(), X.begin() + long(C.FirstX.size())), C.FirstX);
        EXPECT_EQ(X.back(), C.LastX);
        EXPECT_EQ(D.Y.size(), C.YCount);
        for (std::size_t I = 1; C.Spacing != 0 && I < D.X.size(); ++I)
            EXPECT_EQ(D.X[I].LabelAt.X - D.X[I - 1].LabelAt.X, C.Spacing) << I;
    }
}

TEST_F(AxesTest, YRangeShiftedDownToZeroPutsTheXAxisOnTheTopEdge) {
    for (int I = 0; I < 10; ++I) {
        Frame.FYMin -= 1;
        Frame.FYMax -= 1;
    }
    Frame.SetXRange(-10, 10);
    Draw();
    const AxisDrawing D = Parse(20);
    EXPECT_EQ(D.Axes[0].At, Point(0, 0));
    EXPECT_EQ(D.Axes[5].At, Point(486, -20)); // the letter lies above the picture
    ASSERT_EQ(D.Y.size(), 20u);
    for (int J = -20; J <= -1; ++J) {
        const Graduation& Y = D.Y[std::size_t(J + 20)];
        EXPECT_EQ(Y.Label, std::to_string(J));
        EXPECT_EQ(Y.LabelAt, Point(253, 500 - 25 * (J + 20) + 3));
    }
}

TEST_F(AxesTest, YAxisLeftOfThePictureLeavesOnlyTheXAxisVisible) {
    Frame.SetXRange(5, 25);
    Draw();
    const AxisDrawing D = Parse(20);
    EXPECT_EQ(D.Axes[6].At, Point(-125, 0));
    EXPECT_EQ(D.Axes[12].At, Point(-117, 2));
    EXPECT_EQ(Labels(D.X).front(), "5");
    EXPECT_EQ(D.X.front().LabelAt, Point(3, 253));
    // On the picture, green lies only along the X axis and its arrow.
    const PixelSet Green = PixelsOf(Image.Picture().Bitmap()->Image(), clGreen);
    EXPECT_EQ(ExtentOf(Green), Rect(0, 246, 500, 255));
    for (int Y = 0; Y < 500; ++Y)
        EXPECT_EQ(PixelAt(Image.Picture().Bitmap()->Image(), 10, Y) == clGreen, Y == 250) << Y;
}

TEST_F(AxesTest, StartFramePixelsShowAxesDotsWithWhiteInsidesAndLabels) {
    Draw();
    const QImage& P = Image.Picture().Bitmap()->Image();
    // The X axis runs along row 250 up to the arrow's point, the end point left out.
    EXPECT_EQ(PixelAt(P, 110, 250), clGreen);
    EXPECT_EQ(PixelAt(P, 499, 250), clGreen);
    EXPECT_EQ(PixelAt(P, 490, 245), clWhite); // the arrow's lines leave out their ends too
    EXPECT_EQ(PixelAt(P, 491, 246), clGreen);
    EXPECT_EQ(PixelAt(P, 250, 490), clGreen);
    EXPECT_EQ(PixelAt(P, 250, 0), clGreen);
    // A graduation dot: green ring in its 4 by 4 box, white inside over the axis line.
    for (int X : {24, 25})
        for (int Y : {249, 250}) EXPECT_EQ(PixelAt(P, X, Y), clWhite) << X << "," << Y;
    for (auto [X, Y] : {std::pair{24, 248}, {25, 248}, {23, 249}, {26, 250}, {24, 251}})
        EXPECT_EQ(PixelAt(P, X, Y), clGreen) << X << "," << Y;
    EXPECT_EQ(PixelAt(P, 23, 248), clWhite);
    // No dot marks the value 10 at the top of the Y axis.
    for (auto [X, Y] : {std::pair{248, 0}, {251, 0}, {249, 1}})
        EXPECT_EQ(PixelAt(P, X, Y), clWhite) << X << "," << Y;
    // The letters and labels are written in the canvas's font colour.
    const TColor Ink = Image.Canvas().Font.Color;
    const QSize XCell = Image.Canvas().TextExtent("X");
    const PixelSet InX = PixelsOf(P.copy(486, 230, XCell.width(), XCell.height()), Ink);
    EXPECT_GT(InX.size(), 5u);
}

} // namespace
