// The picture control and its picture: empty until the first drawing, then one bitmap of the
// control's size, which the control shows.
#include "Graphics.h"
#include "PictureProbe.h"

#include <QPalette>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

TEST(PictureTest, HasNoBitmapUntilTheCanvasIsUsed) {
    TImage Image;
    EXPECT_EQ(Image.Width(), 500);
    EXPECT_EQ(Image.Height(), 500);
    EXPECT_FALSE(Image.Picture().HasBitmap());
    EXPECT_EQ(Image.Picture().Bitmap(), nullptr);

    // The first call creates the bitmap, so the checks for an empty picture have to come before
    // it.
    TCanvas& Canvas = Image.Canvas();
    ASSERT_TRUE(Image.Picture().HasBitmap());
    const TBitmap& Bitmap = *Image.Picture().Bitmap();
    EXPECT_EQ(Bitmap.Width(), 500);
    EXPECT_EQ(Bitmap.Height(), 500);
    // A second call returns the same canvas, so a reference taken earlier stays usable.
    EXPECT_EQ(&Image.Canvas(), &Canvas);
}

TEST(PictureTest, TheBitmapTakesTheControlsSizeAtFirstUse) {
    TImage Image;
    Image.resize(120, 80);
    // Called for its effect alone: the bitmap is made now, after the resize, and takes 120 by 80.
    Image.Canvas();
    EXPECT_EQ(Image.Picture().Bitmap()->Image().size(), QSize(120, 80));
}

TEST(PictureTest, ShowsTheWindowColourWhileEmptyAndTheBitmapOnceDrawn) {
    QWidget Panel;
    QPalette Palette = Panel.palette();
    Palette.setColor(QPalette::Window, QColor(212, 208, 200));
    Panel.setPalette(Palette);
    // The panel owns the control and deletes it. As its child the control also takes over the
    // panel's palette, which is where the expected window colour comes from.
    TImage* Image = new TImage(&Panel);
    Panel.resize(502, 502);
    Image->move(1, 1);

    const QImage Empty = Image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(PixelsOf(Empty, RGB(212, 208, 200)).size(), std::size_t(500 * 500));

    TCanvas& Canvas = Image->Canvas();
    Canvas.Brush.Color = clWhite;
    Canvas.FillRect(Canvas.ClipRect());
    Canvas.Pen.Color = clRed;
    Canvas.MoveTo(0, 10);
    Canvas.LineTo(500, 10);
    const QImage Shown = Image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(PixelsOf(Shown, clRed).size(), 500u);
    // The line covers columns 0 to 499 of row 10, so 500 red pixels leave 500 * 499 white ones.
    EXPECT_EQ(PixelsOf(Shown, clWhite).size(), std::size_t(500 * 499));
}

TEST(PictureTest, ColourValuesKeepRedInTheLowByte) {
    // 32768 is 0x008000, green 128 in the middle byte. Likewise RGB(1, 2, 3) is 1 + 2 * 256 + 3 *
    // 65536 = 197121.
    EXPECT_EQ(clGreen, 32768);
    EXPECT_EQ(clRed, 0x0000FF);
    EXPECT_EQ(clBlue, 0xFF0000);
    EXPECT_EQ(ColorToQColor(RGB(1, 2, 3)), QColor(1, 2, 3));
    EXPECT_EQ(QColorToColor(QColor(10, 20, 30)), RGB(10, 20, 30));
    TBitmap Bitmap(3, 3);
    Bitmap.Canvas().Brush.Color = RGB(10, 20, 30);
    // Covers the middle pixel alone.
    Bitmap.Canvas().FillRect(Rect(1, 1, 2, 2));
    EXPECT_EQ(Bitmap.Image().pixelColor(1, 1), QColor(10, 20, 30));
    EXPECT_EQ(Bitmap.Pixel(1, 1), RGB(10, 20, 30));
}

} // namespace
