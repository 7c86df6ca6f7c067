// The canvas's drawing rules, read back from the pixels of a bitmap.
#include "Graphics.h"
#include "PictureProbe.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

namespace {

// Side of the square test bitmaps. Pixels run from 0 to 499, so coordinate 500 is the first one
// off the picture.
constexpr int Size = 500;

struct Segment {
    TPoint From, To;
    std::vector<std::pair<int, int>> Pixels; // in drawing order
};

class CanvasTest : public ::testing::Test {
protected:
    // Must stay declared before Canvas: members are initialised in declaration order, and the
    // reference is taken from this bitmap.
    TBitmap Bitmap{Size, Size};
    TCanvas& Canvas = Bitmap.Canvas();

    // Counts whatever is not white. Anything drawn in white goes unnoticed here, so cases that
    // need to see white paint another ground first.
    PixelSet Drawn() const { return PixelsOtherThan(Bitmap.Image(), clWhite); }
    void Line(TPoint From, TPoint To) {
        Canvas.MoveTo(From.X, From.Y);
        Canvas.LineTo(To.X, To.Y);
    }
};

TEST_F(CanvasTest, ThinLineLeavesOutItsEndPointAndMovesThePen) {
    // Worked example for {0,0} to {3,1}: the ideal row is X/3, so X = 1 gives 0.33 and row 0, X =
    // 2 gives 0.67 and row 1, and X = 3 is the end point, which stays out. Equal ends therefore
    // give no pixel at all.
    const std::vector<Segment> Cases = {
        {{2, 5}, {6, 5}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
        {{6, 5}, {2, 5}, {{6, 5}, {5, 5}, {4, 5}, {3, 5}}},
        {{5, 2}, {5, 6}, {{5, 2}, {5, 3}, {5, 4}, {5, 5}}},
        {{5, 6}, {5, 2}, {{5, 6}, {5, 5}, {5, 4}, {5, 3}}},
        {{1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}}},
        {{4, 1}, {1, 4}, {{4, 1}, {3, 2}, {2, 3}}},
        // Shallow and steep: the minor coordinate is the nearest to the ideal line.
        {{0, 0}, {3, 1}, {{0, 0}, {1, 0}, {2, 1}}},
        {{0, 0}, {1, 3}, {{0, 0}, {0, 1}, {1, 2}}},
        {{10, 10}, {10, 10}, {}},
    };
    for (const Segment& S : Cases) {
        // A new bitmap for each case, so pixels of earlier segments cannot mix into the
        // comparison.
        TBitmap Fresh(Size, Size);
        TCanvas& C = Fresh.Canvas();
        C.MoveTo(S.From.X, S.From.Y);
        C.LineTo(S.To.X, S.To.Y);
        EXPECT_EQ(C.PenPos(), S.To);
        // Turned into a set, so the listed drawing order is not checked, just which pixels are
        // covered.
        const PixelSet Expected(S.Pixels.begin(), S.Pixels.end());
        EXPECT_EQ(PixelsOtherThan(Fresh.Image(), clWhite), Expected)
            << "from " << ::testing::PrintToString(S.From) << " to "
            << ::testing::PrintToString(S.To);
    }
}

TEST_F(CanvasTest, ThinLineStaysWithinHalfAPixelOfThePathInOneStepPerPixel) {
    const std::vector<std::pair<TPoint, TPoint>> Cases = {
        {{10, 20}, {400, 97}},  {{400, 97}, {10, 20}}, {{30, 480}, {61, 3}},
        {{250, 250}, {0, 249}}, {{7, 7}, {493, 492}},
    };
    for (const auto& [From, To] : Cases) {
        TBitmap Fresh(Size, Size);
        Fresh.Canvas().Pen.Color = clRed;
        Fresh.Canvas().MoveTo(From.X, From.Y);
        Fresh.Canvas().LineTo(To.X, To.Y);
        const PixelSet Pixels = PixelsOf(Fresh.Image(), clRed);
        const int DX = To.X - From.X, DY = To.Y - From.Y;
        // Selects the axis with the longer distance. Its difference is the divisor further down,
        // and it is not zero because no case has equal ends.
        const bool XMajor = std::abs(DX) >= std::abs(DY);
        // One pixel per step on the longer axis, less the end point: {10,20} to {400,97} has
        // differences 390 and 77, so 390 pixels.
        EXPECT_EQ(Pixels.size(), static_cast<std::size_t>(std::max(std::abs(DX), std::abs(DY))));
        EXPECT_TRUE(Pixels.count({From.X, From.Y}));
        EXPECT_FALSE(Pixels.count({To.X, To.Y}));
        for (const auto& [X, Y] : Pixels) {
            // Distance along the minor axis from the ideal line through the two points.
            const double Off = XMajor ? Y - (From.Y + double(DY) * (X - From.X) / DX)
                                      : X - (From.X + double(DX) * (Y - From.Y) / DY);
            // The limit includes 0.5 itself, since an ideal line can pass exactly between two
            // pixels: from {250,250} to {0,249} the ideal row at X = 125 is 249.5, and both
            // neighbours are equally near.
            EXPECT_LE(std::abs(Off), 0.5) << X << "," << Y;
        }
    }
}

// Lines whose ends lie far outside, up to the limits of 32 bits, give on the picture exactly
// the pixels of the same line drawn unclipped on a larger bitmap: the line runs through lattice
// points C + n·V, and a line started at any lattice point of it has the same pixel pattern.
TEST_F(CanvasTest, FarEndsAreClippedToTheSamePixelsAsAnUnclippedLine) {
    struct Case {
        TPoint Centre, Step;
        int Width;
    };
    const std::vector<Case> Cases = {
        {{250, 250}, {1, 0}, 1},
        {{250, 3}, {0, 1}, 1},
        {{100, 200}, {1, 1}, 1},
        {{100, 200}, {3, 1}, 1},
        {{321, 123}, {1, 3}, 1},
        {{40, 460}, {-2, 5}, 1},
        {{480, 20}, {7, -3}, 1},
        {{250, 250}, {1000, 1}, 1},
        {{250, 250}, {1, 1000}, 1},
        {{100, 200}, {3, 1}, 3},
        {{1, 498}, {-2, 5}, 3},
        {{250, 0}, {1, 0}, 3},
        {{499, 250}, {0, -1}, 2},
        {{10, 10}, {1, 1000}, 3},
        // Towards smaller coordinates.
        {{250, 499}, {-1, 0}, 1},
        {{0, 250}, {0, -1}, 1},
        {{300, 30}, {-3, -1}, 1},
        {{30, 300}, {-1, -4}, 1},
        {{498, 2}, {-5, 2}, 3},
    };
    constexpr int Offset = 1000, Big = Size + 2 * Offset;
    for (const Case& K : Cases) {
        // The larger step sets how often the step fits into the coordinate range; the other axis
        // then fits too.
        const long MaxStep = std::max(std::abs(K.Step.X), std::abs(K.Step.Y));
        // Far: as many steps as 32 bits allow on both sides.
        const long Far = (INT_MAX - 1000) / MaxStep;
        // For step {3,1}, Far is 2147482647 / 3 = 715827549, so with centre 100 the right end is
        // at X = 2147482747, still an int. The 1000 held back leaves room for the centre, which is
        // at most 499. Moving by whole steps keeps both ends on lattice points of the line.
        TBitmap Clipped(Size, Size);
        Clipped.Canvas().Pen.Width = K.Width;
        Clipped.Canvas().MoveTo(int(K.Centre.X - Far * K.Step.X), int(K.Centre.Y - Far * K.Step.Y));
        Clipped.Canvas().LineTo(int(K.Centre.X + Far * K.Step.X), int(K.Centre.Y + Far * K.Step.Y));

        // Near: just far enough to leave the picture, drawn on a bitmap that holds it whole.
        const long Near = 900 / MaxStep + 1;
        // For step {3,1}, Near is 900 / 3 + 1 = 301 steps or 903 pixels. From centre 100 the line
        // runs from X = 197 to 2003, inside the 2500 pixels of this bitmap. More than 900 pixels
        // on the longer axis lead out of the 500-pixel window on both sides of the centre.
        TBitmap Whole(Big, Big);
        Whole.Canvas().Pen.Width = K.Width;
        Whole.Canvas().MoveTo(int(Offset + K.Centre.X - Near * K.Step.X),
                              int(Offset + K.Centre.Y - Near * K.Step.Y));
        Whole.Canvas().LineTo(int(Offset + K.Centre.X + Near * K.Step.X),
                              int(Offset + K.Centre.Y + Near * K.Step.Y));
        // Cuts out the part that corresponds to the small bitmap: pixel (1000, 1000) here becomes
        // (0, 0), matching the Offset added to both ends.
        const QImage Window = Whole.Image().copy(Offset, Offset, Size, Size);

        const PixelSet Expected = PixelsOtherThan(Window, clWhite);
        // Guards the comparison below: if the reference line missed the window, two empty sets
        // would be equal and prove nothing.
        EXPECT_FALSE(Expected.empty());
        EXPECT_EQ(PixelsOtherThan(Clipped.Image(), clWhite), Expected)
            << "through " << ::testing::PrintToString(K.Centre) << " step "
            << ::testing::PrintToString(K.Step) << " width " << K.Width;
    }
}

TEST_F(CanvasTest, LinesEntirelyOffThePictureDrawNothing) {
    // Rows and columns -1 and 500 lie just outside the picture. From INT_MIN to INT_MAX the
    // distance is 4294967295, more than a 32-bit int holds. In the slanted case X gets no further
    // than -1, at its very end.
    const std::vector<std::pair<TPoint, TPoint>> Cases = {
        {{0, INT_MIN}, {1, INT_MIN}},        {{0, INT_MAX}, {499, INT_MAX}},
        {{INT_MIN, -1}, {INT_MAX, -1}},      {{INT_MIN, 500}, {INT_MAX, 500}},
        {{-1, INT_MIN}, {-1, INT_MAX}},      {{500, INT_MAX}, {500, INT_MIN}},
        {{INT_MIN, INT_MIN}, {-1, INT_MAX}}, {{-10, -1}, {10, -1}},
    };
    for (const auto& [From, To] : Cases) {
        Line(From, To);
        // The pen moves to the end point even if no pixel was drawn, so a following LineTo would
        // start from there.
        EXPECT_EQ(Canvas.PenPos(), To);
    }
    // One check after the loop is enough, because the lines share the fixture's bitmap and a stray
    // pixel from one of them would remain.
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(CanvasTest, WiderPensDrawABandCentredOnThePathWithRoundEnds) {
    Canvas.Pen.Color = clBlue;
    Canvas.Pen.Width = 3;
    Line({100, 50}, {200, 50});
    Line({300, 100}, {300, 200});
    const PixelSet Blue = PixelsOf(Bitmap.Image(), clBlue);
    // Three pixels thick, centred on the row or column, the end point included.
    for (int X = 100; X <= 200; ++X)
        for (int Y : {49, 50, 51}) EXPECT_TRUE(Blue.count({X, Y})) << X << "," << Y;
    for (int Y = 100; Y <= 200; ++Y)
        for (int X : {299, 300, 301}) EXPECT_TRUE(Blue.count({X, Y})) << X << "," << Y;
    // One pixel beyond the path on each side: left 100 - 1 = 99, top 50 - 1 = 49. The last column
    // is 301 and the last row 201, which makes 302 and 202 because right and bottom are exclusive.
    EXPECT_EQ(ExtentOf(Blue), Rect(99, 49, 302, 202));
    EXPECT_FALSE(Blue.count({150, 48}));
    EXPECT_FALSE(Blue.count({150, 52}));

    TBitmap Two(Size, Size);
    Two.Canvas().Pen.Width = 2;
    Two.Canvas().MoveTo(10, 10);
    Two.Canvas().LineTo(20, 10);
    const TRect Band = ExtentOf(PixelsOtherThan(Two.Image(), clWhite));
    // For an even width just the size of the band is fixed, not on which side of row 10 the second
    // row lies. Its length is the distance 10 plus the pen width 2, thus 12.
    EXPECT_EQ(Band.Bottom - Band.Top, 2);
    EXPECT_EQ(Band.Right - Band.Left, 12);
}

TEST_F(CanvasTest, EllipseCoversItsBoxWithoutTheRightAndBottomEdges) {
    struct Case {
        TRect Box;
        int PenWidth;
        TRect Extent; // what the pen and brush cover
        int Inside;   // brush pixels
    };
    // Wide pen example: box 60 to 66 has its outermost columns at 60 and 65. Three pixels centred
    // on them cover 59 to 61 and 64 to 66, so the extent is 59 to 67 and columns 62 and 63 remain
    // inside. The same holds for the rows, which gives 2 by 2 = 4 brush pixels.
    const std::vector<Case> Cases = {
        {{10, 10, 12, 12}, 1, {10, 10, 12, 12}, 0},  // a 2 by 2 dot: all outline
        {{20, 20, 24, 24}, 1, {20, 20, 24, 24}, 4},  // a graduation dot: 2 by 2 inside
        {{30, 40, 50, 50}, 1, {30, 40, 50, 50}, -1}, // wider than high
        {{60, 60, 66, 66}, 3, {59, 59, 67, 67}, 4},  // a wide pen reaches one pixel beyond
        {{80, 80, 70, 70}, 1, {70, 70, 80, 80}, -1}, // corners given the other way round
    };
    for (const Case& K : Cases) {
        TBitmap Fresh(Size, Size);
        TCanvas& C = Fresh.Canvas();
        // Pen and brush get different colours, neither of them the white ground, so outline and
        // inside can be counted separately.
        C.Pen.Color = clGreen;
        C.Pen.Width = K.PenWidth;
        C.Brush.Color = clYellow;
        C.Ellipse(K.Box);
        const PixelSet Pen = PixelsOf(Fresh.Image(), clGreen);
        const PixelSet Brush = PixelsOf(Fresh.Image(), clYellow);
        PixelSet All = Pen;
        All.insert(Brush.begin(), Brush.end());
        EXPECT_EQ(ExtentOf(All), K.Extent) << ::testing::PrintToString(K.Box);
        // A negative Inside means that no exact count is fixed, and the brush merely has to show
        // somewhere.
        if (K.Inside >= 0) {
            EXPECT_EQ(Brush.size(), static_cast<std::size_t>(K.Inside));
        } else {
            EXPECT_FALSE(Brush.empty());
        }
        // Inscribed: the box's corner pixels stay out once the box is larger than 2 by 2.
        if (K.Extent.Right - K.Extent.Left > 2) {
            // Testing the top-left corner also settles the bottom-right one, since the symmetry
            // check below would otherwise find its mirror pixel missing.
            EXPECT_FALSE(All.count({K.Extent.Left, K.Extent.Top}));
        }
        // Symmetric about the box's centre.
        for (const auto& [X, Y] : All)
            EXPECT_TRUE(All.count(
                {K.Extent.Left + K.Extent.Right - 1 - X, K.Extent.Top + K.Extent.Bottom - 1 - Y}));
    }
}

TEST_F(CanvasTest, EllipseWithAClearBrushLeavesItsInside) {
    Canvas.Brush.Color = clRed;
    Canvas.FillRect(Canvas.ClipRect());
    Canvas.Brush.Style = bsClear;
    Canvas.Pen.Color = clBlack;
    Canvas.Ellipse(100, 100, 120, 120);
    // Row 110 runs through the middle of the box. The outline crosses it at columns 100 and 119;
    // column 120 is the exclusive right edge and keeps the ground colour.
    EXPECT_EQ(PixelAt(Bitmap.Image(), 110, 110), clRed);
    EXPECT_EQ(PixelAt(Bitmap.Image(), 100, 110), clBlack);
    EXPECT_EQ(PixelAt(Bitmap.Image(), 119, 110), clBlack);
    EXPECT_EQ(PixelAt(Bitmap.Image(), 120, 110), clRed);
}

TEST_F(CanvasTest, EllipseAcrossTheEdgeShowsTheSamePartAsInside) {
    // A dot half off the left edge equals the right half of the same dot drawn inside.
    for (int Width : {1, 3}) {
        // Both bitmaps get the same ellipse, the second one 100 pixels further right: -3 becomes
        // 97 and 3 becomes 103. Column 100 there corresponds to column 0 here, so columns below
        // 100 are dropped and the rest is shifted back.
        TBitmap Edge(Size, Size), Inside(Size, Size);
        for (TBitmap* B : {&Edge, &Inside}) {
            B->Canvas().Pen.Width = Width;
            B->Canvas().Pen.Color = clRed;
        }
        Edge.Canvas().Ellipse(-3, 247, 3, 253);
        Inside.Canvas().Ellipse(97, 247, 103, 253);
        PixelSet Shifted;
        for (const auto& [X, Y] : PixelsOf(Inside.Image(), clRed))
            if (X >= 100) Shifted.insert({X - 100, Y});
        EXPECT_EQ(PixelsOf(Edge.Image(), clRed), Shifted) << "pen width " << Width;
    }
}

TEST_F(CanvasTest, EllipsesWithCoordinatesAtTheLimitsAreClipped) {
    // Red differs from the white ground, so a wrongly placed inside would be noticed as well as an
    // outline.
    Canvas.Brush.Color = clRed;
    Canvas.Ellipse(INT_MIN, INT_MIN, INT_MIN + 6, INT_MIN + 6);
    Canvas.Ellipse(100, INT_MAX - 6, 106, INT_MAX);
    // This box lies off the picture in X alone; its rows 100 to 105 are on it. The one before is
    // the reverse case.
    Canvas.Ellipse(INT_MAX - 6, 100, INT_MAX, 106);
    EXPECT_TRUE(Drawn().empty());
    // A box far larger than the picture, centred on it: the picture lies inside the ellipse.
    Canvas.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    // Exactly Size * Size red pixels also means that no pixel of the black outline reaches the
    // picture.
    EXPECT_EQ(PixelsOf(Bitmap.Image(), clRed).size(), std::size_t(Size * Size));
}

TEST_F(CanvasTest, FillRectCoversLeftToRightMinusOne) {
    Canvas.Brush.Color = clBlue;
    // Right and bottom are exclusive: columns 10 to 12 and rows 20 to 21, so 3 * 2 = 6 pixels.
    Canvas.FillRect(Rect(10, 20, 13, 22));
    EXPECT_EQ(ExtentOf(Drawn()), Rect(10, 20, 13, 22));
    EXPECT_EQ(Drawn().size(), 6u);
    Canvas.FillRect(Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX));
    EXPECT_EQ(PixelsOf(Bitmap.Image(), clBlue).size(), std::size_t(Size * Size));
    // The oversized rectangle is cut to the bitmap for drawing and leaves the clip rectangle as it
    // was.
    EXPECT_EQ(Canvas.ClipRect(), Rect(0, 0, Size, Size));
}

TEST_F(CanvasTest, TextOutFillsItsCellWithASolidBrush) {
    Canvas.Brush.Color = clRed;
    // A red ground makes the text's white cell visible; on the bitmap's own white its extent could
    // not be read back.
    Canvas.FillRect(Canvas.ClipRect());
    Canvas.Brush.Color = clWhite;
    Canvas.TextOut(40, 60, "-10");
    const QSize Cell = Canvas.TextExtent("-10");
    // A fatal check, because an empty cell would make the measurements below meaningless.
    ASSERT_GT(Cell.width(), 0);
    ASSERT_GT(Cell.height(), 5);
    const PixelSet NotRed = PixelsOtherThan(Bitmap.Image(), clRed);
    // Exactly the cell, top-left at the point; inside only brush and font colour, no blends.
    EXPECT_EQ(ExtentOf(NotRed), Rect(40, 60, 40 + Cell.width(), 60 + Cell.height()));
    EXPECT_EQ(NotRed.size(), std::size_t(Cell.width() * Cell.height()));
    const PixelSet Glyphs = PixelsOf(Bitmap.Image(), Canvas.Font.Color);
    EXPECT_GT(Glyphs.size(), 5u);
    // Font-coloured and white pixels together make up the whole cell. A single blended edge pixel
    // would be in NotRed but in neither of the two counts.
    EXPECT_EQ(Glyphs.size() + PixelsOf(Bitmap.Image(), clWhite).size(), NotRed.size());
}

TEST_F(CanvasTest, TextOutWithAClearBrushIsTransparent) {
    Canvas.Brush.Color = clRed;
    Canvas.FillRect(Canvas.ClipRect());
    Canvas.Brush.Color = clWhite;
    Canvas.Brush.Style = bsClear;
    Canvas.Font.Color = clBlue;
    Canvas.TextOut(40, 60, "Y");
    const PixelSet Changed = PixelsOtherThan(Bitmap.Image(), clRed);
    EXPECT_FALSE(Changed.empty());
    // Every changed pixel has the full font colour, which rules out both a filled white cell and
    // blended edges.
    EXPECT_EQ(Changed, PixelsOf(Bitmap.Image(), clBlue));
    const QSize Cell = Canvas.TextExtent("Y");
    const TRect Extent = ExtentOf(Changed);
    // Glyphs need not fill their cell, so its borders serve as limits and not as exact values.
    EXPECT_GE(Extent.Left, 40);
    EXPECT_GE(Extent.Top, 60);
    EXPECT_LE(Extent.Right, 40 + Cell.width());
    EXPECT_LE(Extent.Bottom, 60 + Cell.height());
}

TEST_F(CanvasTest, TextOutFarOffThePictureDrawsNothing) {
    // With a solid red brush the whole cell shows, not just the glyphs, so any part of it on the
    // picture would be counted.
    Canvas.Brush.Color = clRed;
    // The last point, 40 rows above the picture, draws nothing as long as the text cell is at most
    // 40 pixels high; a larger default font would need a smaller Y.
    for (TPoint P : {Point(3, INT_MAX - 3), Point(3, INT_MIN), Point(INT_MAX, 3), Point(INT_MIN, 3),
                     Point(3, (1 << 26) + 253), Point(3, -(1 << 26) + 253), Point(3, -40)})
        Canvas.TextOut(P.X, P.Y, "-100");
    EXPECT_TRUE(Drawn().empty());
    // Partly on the picture: the part that lies on it.
    Canvas.TextOut(-5, -3, "-100");
    EXPECT_FALSE(Drawn().empty());
    // The cell begins at -5 and -3, so its visible part starts at column 0 and row 0 whatever the
    // shape of the glyphs.
    EXPECT_EQ(ExtentOf(Drawn()).Left, 0);
    EXPECT_EQ(ExtentOf(Drawn()).Top, 0);
}

TEST_F(CanvasTest, RecordingKeepsTheCallsWithTheirPenAndBrush) {
    std::vector<TCanvasCall> Calls;
    // The canvas is handed a pointer to this local vector, so recording has to be ended before the
    // vector goes.
    Canvas.Record(&Calls);
    // Setting the pen or the brush style adds no entry of its own; the change appears in the
    // entries of the calls that follow.
    Canvas.Pen = TPen{clGreen, 2};
    Canvas.MoveTo(1, 2);
    Canvas.LineTo(3, 4);
    Canvas.Brush.Style = bsClear;
    Canvas.Ellipse(Rect(5, 6, 7, 8));
    Canvas.TextOut(9, 10, "X");
    Canvas.Record(nullptr);
    // Comes after recording has ended and must not show up in Calls.
    Canvas.LineTo(0, 0);
    const TPen P{clGreen, 2};
    // The brush is a solid white one until its style changes between LineTo and Ellipse, so the
    // first two entries carry Solid and the last two Clear.
    const TBrush Solid{clWhite, bsSolid}, Clear{clWhite, bsClear};
    const std::vector<TCanvasCall> Expected = {
        {TCanvasCall::MoveTo, {1, 2}, {}, "", P, Solid},
        {TCanvasCall::LineTo, {3, 4}, {}, "", P, Solid},
        {TCanvasCall::Ellipse, {}, {5, 6, 7, 8}, "", P, Clear},
        {TCanvasCall::TextOut, {9, 10}, {}, "X", P, Clear},
    };
    EXPECT_EQ(Calls, Expected);
}

} // namespace
