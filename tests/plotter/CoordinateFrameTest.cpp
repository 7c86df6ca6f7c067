// The coordinate frame: columns to X, values to rows, the dot square and the range scaling.
#include "Graphics.h"
#include "PictureProbe.h"
#include "plotter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>

namespace {

class CoordinateFrameTest : public ::testing::Test {
protected:
    TImage Image;
    TPaintM Frame{Image, -10, 10};
};

TEST_F(CoordinateFrameTest, StartsWithASquareFrameCentredOnZero) {
    EXPECT_EQ(Frame.FWidth, 500);
    EXPECT_EQ(Frame.FHeight, 500);
    EXPECT_EQ(Frame.FXMin, -10);
    EXPECT_EQ(Frame.FXMax, 10);
    EXPECT_EQ(Frame.FYMin, -10);
    EXPECT_EQ(Frame.FYMax, 10);
    EXPECT_EQ(Frame.FLineWidth, 1);
    EXPECT_EQ(Frame.FColor, 0);
    // Creating the frame draws nothing, so the picture stays empty.
    EXPECT_FALSE(Image.Picture().HasBitmap());
}

TEST_F(CoordinateFrameTest, YRangeFollowsThePicturesProportions) {
    TImage Wide;
    Wide.resize(400, 100);
    const TPaintM F(Wide, 0, 8);
    EXPECT_EQ(F.FYMin, -1);
    EXPECT_EQ(F.FYMax, 1);
}

TEST_F(CoordinateFrameTest, ColumnsMapOntoTheXRange) {
    EXPECT_EQ(Frame.ColumnToX(0), -10);
    EXPECT_EQ(Frame.ColumnToX(250), 0);
    EXPECT_EQ(Frame.ColumnToX(500), 10);
    EXPECT_EQ(Frame.ColumnToX(1), -9.96);
    EXPECT_EQ(Frame.ColumnToX(499), 9.96);
    // The product comes before the division: 1/3 of a span of 1 over 3 columns is exact.
    TImage Three;
    Three.resize(3, 3);
    const TPaintM F(Three, 0, 1);
    EXPECT_EQ(F.ColumnToX(1), 1.0 / 3);
    EXPECT_EQ(F.ColumnToX(3), 1);
}

TEST_F(CoordinateFrameTest, RowsRoundToTheNearestWithTiesToEven) {
    const struct {
        double Y;
        int Row;
    } Cases[] = {
        {0, 250},
        {10, 0},
        {-10, 500},
        {100, -2250},
        // Exact ties go to the even row.
        {0.5, 238},
        {1.5, 212},
        {-0.5, 262},
        {2.5, 188},
        // No ties once the doubles nearest to -0.1 and 0.06 are carried in extended precision:
        // their rows lie just above 252.5 and 248.5. Double arithmetic would land just below
        // and give 252 and 248.
        {-0.1, 253},
        {0.06, 249},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(Frame.MapPoint(7, C.Y), Point(7, C.Row)) << "y = " << C.Y;
        EXPECT_EQ(Frame.DotRect(7, C.Y), Rect(6, C.Row - 1, 8, C.Row + 1)) << "y = " << C.Y;
    }
}

TEST_F(CoordinateFrameTest, DotRectIsASquareOfTwiceTheLineWidth) {
    Frame.FLineWidth = 3;
    EXPECT_EQ(Frame.DotRect(100, 0), Rect(97, 247, 103, 253));
    Frame.FLineWidth = 2;
    EXPECT_EQ(Frame.DotRect(500, -10), Rect(498, 498, 502, 502));
}

TEST_F(CoordinateFrameTest, SetXRangeScalesTheYRangeAboutZero) {
    Frame.SetXRange(-20, 20);
    EXPECT_EQ(Frame.FXMin, -20);
    EXPECT_EQ(Frame.FXMax, 20);
    EXPECT_EQ(Frame.FYMin, -20);
    EXPECT_EQ(Frame.FYMax, 20);

    // After a shift up by 1 the offset scales with the span.
    TPaintM Shifted(Image, -10, 10);
    Shifted.FYMin -= 1;
    Shifted.FYMax -= 1;
    Shifted.SetXRange(-20, 20);
    EXPECT_EQ(Shifted.FYMin, -22);
    EXPECT_EQ(Shifted.FYMax, 18);

    // The current range again changes nothing.
    Shifted.SetXRange(-20, 20);
    EXPECT_EQ(Shifted.FYMin, -22);
    EXPECT_EQ(Shifted.FYMax, 18);

    // A move of the window keeps the span, and with it the Y range.
    Shifted.SetXRange(-19, 21);
    EXPECT_EQ(Shifted.FYMin, -22);
    EXPECT_EQ(Shifted.FYMax, 18);
}

TEST_F(CoordinateFrameTest, SetXRangeFromAnEmptyRangeRaisesInsteadOfPoisoningTheFrame) {
    Frame.SetXRange(3, 3);
    EXPECT_THROW(Frame.SetXRange(-10, 10), EZeroDivide);
    EXPECT_EQ(Frame.FXMin, 3);
    EXPECT_EQ(Frame.FYMin, 0);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT & ~FE_INEXACT), 0);
}

// Rows far outside the picture are held at a distance instead of wrapping round in 32 bits
// or faulting beyond 64 bits.
TEST_F(CoordinateFrameTest, RowsFarOutsideAreHeldAtALimitOnTheirOwnSide) {
    const struct {
        double Y;
        long long Row;
    } Cases[] = {
        {1e8, -PixelLimit},   {-1e8, PixelLimit},   {1e300, -PixelLimit},
        {-1e300, PixelLimit}, {8.6e7, -2149999750}, {4.29e7, -1072499750},
    };
    for (const auto& C : Cases) {
        const int Expected = std::clamp<long long>(C.Row, -PixelLimit, PixelLimit);
        EXPECT_EQ(Frame.MapPoint(1, C.Y).Y, Expected) << "y = " << C.Y;
        Frame.FLineWidth = 3;
        EXPECT_EQ(Frame.DotRect(1, C.Y), Rect(-2, Expected - 3, 4, Expected + 3)) << "y = " << C.Y;
    }
    // Well outside the picture, within the limit, rows are exact.
    EXPECT_EQ(Frame.MapPoint(1, 4e7).Y, -999999750);
    EXPECT_EQ(std::fetestexcept(FE_INVALID), 0);
}

} // namespace
