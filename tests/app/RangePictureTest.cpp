// The picture after range and shift commands: where the axes and a curve land in the new
// frame, a redraw that fails, and a picture of the whole window for a person to look at.
#include "PictureProbe.h"
#include "RangeFixture.h"

#include <QDir>

#include <cmath>

namespace {

// Pixels of the curve X/2+1, drawn as a line of width 3.
struct CurvePixel {
    int Column, Row;
};

// X = 6, Y = 4 in the start frame.
constexpr CurvePixel AtSixOnTheStartFrame{400, 150};

} // namespace

using RangePictureTest = RangeTest;

TEST_F(RangePictureTest, AxesAndCurvesLandWhereTheNewFrameSetsThem) {
    const struct {
        const char* Name;
        std::vector<Move> Moves;
        int AxisRow, AxisColumn; // of Y = 0 and X = 0
        CurvePixel OnTheCurve;
    } Rows[] = {
        // X 0..20, Y -10..10: X = 6 at column 150, Y = 4 on row 150.
        {"shift left by 10", {StepItem(3), Times(Key::Left, 1)}, 250, 0, {150, 150}},
        // X -10..10, Y -20..0: X = -6 at column 100, Y = -2 on row 50.
        {"ten shifts up by 1", {Times(Key::Up, 10)}, 0, 250, {100, 50}},
        // X -20..20, Y -20..20: X = 6 at column 325, Y = 4 on row 200.
        {"both ends out by 10",
         {StepItem(3), Times(Key::LDown, 1), Times(Key::HUp, 1)},
         250,
         250,
         {325, 200}},
        // X -10..12, Y -11..11: X = -6 at column 90.9, Y = -2 on row 295.45; the Y axis at
        // column 227.27.
        {"right end up by 2", {Times(Key::HUp, 2)}, 250, 227, {91, 295}},
    };
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Name);
        Form.reset();
        Form = std::make_unique<TForm1>();
        Form->show();
        Draw("X/2+1");
        ASSERT_EQ(Pixel(AtSixOnTheStartFrame.Column, AtSixOnTheStartFrame.Row), clBlack);
        for (const Move& M : R.Moves) Do(M);
        EXPECT_GT(CountInRow(R.AxisRow, AxisGreen), 400);
        EXPECT_GT(CountInColumn(R.AxisColumn, AxisGreen), 400);
        EXPECT_EQ(Pixel(R.OnTheCurve.Column, R.OnTheCurve.Row), clBlack);
        EXPECT_EQ(Pixel(AtSixOnTheStartFrame.Column, AtSixOnTheStartFrame.Row), clWhite);
    }
}

TEST_F(RangePictureTest, AFailingRedrawGoesToTheDefaultHandlerAndTheNewEndsStay) {
    Draw("X/2+1");
    // Raises an expression error at its first column, outside the drawing's per-column guard.
    CurvePlot->AddFun({clRed, "X$", 1, 3});
    const struct {
        Move Press;
        RangeState After;
    } Cases[] = {
        {Times(Key::LUp, 1), {"-9", "10", -9, 10, -9.5, 9.5}},
        {Times(Key::Up, 1), {"-9", "10", -9, 10, -10.5, 8.5}},
        {Times(Key::Right, 1), {"-10", "9", -10, 9, -10.5, 8.5}},
    };
    std::size_t Boxes = 0;
    for (const auto& C : Cases) {
        Do(C.Press);
        EXPECT_EQ(Errors.Texts().size(), ++Boxes);
        EXPECT_EQ(Errors.Texts().back(), "字符不合法......");
        EXPECT_EQ(State(), C.After);
        // The first curve is on the picture, drawn in the new frame; the axes are not.
        EXPECT_TRUE(PixelsOf(Form->Image1->Picture().Bitmap()->Image(), AxisGreen).empty());
        const double Column = 500 * (6 - C.After.XMin) / (C.After.XMax - C.After.XMin);
        const TPoint Six = PaintM->MapPoint(static_cast<int>(std::lround(Column)), 4);
        EXPECT_EQ(Pixel(Six.X, Six.Y), clBlack);
    }
    EXPECT_TRUE(Messages.Texts().empty());
    EXPECT_EQ(Items(Form->lstExp), QStringList{"X/2+1"});

    // Without the failing curve the next command draws everything again.
    CurvePlot->DeleteFun("X$");
    Do(Times(Key::Left, 1));
    EXPECT_EQ(Errors.Texts().size(), Boxes);
    EXPECT_GT(CountInRow(PaintM->MapPoint(0, 0).Y, AxisGreen), 400);
}

TEST_F(RangePictureTest, WindowAfterShiftsAndRangeSteps) {
    Draw("X/2+1");
    PaintM->FColor = clRed;
    Form->ColorShape->setBrushColor(QColor(255, 0, 0));
    Draw("sin(X)");
    for (const Move& M : {Times(Key::Left, 2), Times(Key::Up, 3), StepItem(3), Times(Key::HUp, 1),
                          StepItem(1), Times(Key::LUp, 5)})
        Do(M);
    QApplication::processEvents();
    const QImage Shot = Form->grab().toImage();
    ASSERT_TRUE(QDir().mkpath(ARTIFACTS_DIR));
    ASSERT_TRUE(Shot.save(QString(ARTIFACTS_DIR) + "/range-window.png", "PNG"));

    // X -7.5..22; Y -13..7 after the shifts up, then scaled by 30 / 20 and by 29.5 / 30.
    EXPECT_EQ(Form->edtXmin->text(), "-7.5");
    EXPECT_EQ(Form->edtXmax->text(), "22");
    const QPoint Picture = Form->Image1->mapTo(Form.get(), QPoint(0, 0));
    const TPoint Axes = PaintM->MapPoint(static_cast<int>(500 * 7.5 / 29.5 + 0.5), 0);
    EXPECT_EQ(Shot.pixelColor(Picture + QPoint(Axes.X, 20)), QColor(0, 128, 0));
    EXPECT_EQ(Shot.pixelColor(Picture + QPoint(20, Axes.Y)), QColor(0, 128, 0));
}
