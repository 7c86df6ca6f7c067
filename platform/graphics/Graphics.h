// Drawing on the picture: colours, pen, brush, the canvas of a bitmap, the picture that holds
// the bitmap and the picture control that shows it.
//
// The canvas follows the Windows drawing rules that the plotter relies on, not QPainter's:
// LineTo leaves out its end point, Ellipse covers exactly the box x1..x2-1, y1..y2-1, and
// nothing is antialiased. Lines and ellipses are rasterised here, pixel by pixel, because
// QPainter's aliased rules differ; QPainter only renders glyphs. Every operation is clipped to
// the bitmap whatever its coordinates, without walking the parts that lie outside.
#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A colour value: red in the low byte, then green, then blue; the high byte is 0.
using TColor = std::int32_t;

constexpr TColor RGB(int Red, int Green, int Blue) {
    return static_cast<TColor>((Red & 0xFF) | ((Green & 0xFF) << 8) | ((Blue & 0xFF) << 16));
}
constexpr int GetRValue(TColor Color) { return Color & 0xFF; }
constexpr int GetGValue(TColor Color) { return (Color >> 8) & 0xFF; }
constexpr int GetBValue(TColor Color) { return (Color >> 16) & 0xFF; }

// The sixteen standard colours.
constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clMaroon = RGB(128, 0, 0);
constexpr TColor clGreen = RGB(0, 128, 0);
constexpr TColor clOlive = RGB(128, 128, 0);
constexpr TColor clNavy = RGB(0, 0, 128);
constexpr TColor clPurple = RGB(128, 0, 128);
constexpr TColor clTeal = RGB(0, 128, 128);
constexpr TColor clGray = RGB(128, 128, 128);
constexpr TColor clSilver = RGB(192, 192, 192);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clLime = RGB(0, 255, 0);
constexpr TColor clYellow = RGB(255, 255, 0);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clFuchsia = RGB(255, 0, 255);
constexpr TColor clAqua = RGB(0, 255, 255);
constexpr TColor clWhite = RGB(255, 255, 255);

QColor ColorToQColor(TColor Color);
TColor QColorToColor(const QColor& Color);
// The opaque 32-bit pixel of a colour, as it is stored in the bitmap.
constexpr std::uint32_t ColorToPixel(TColor Color) {
    return 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(Color)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(Color)) << 8) |
           static_cast<std::uint32_t>(GetBValue(Color));
}
constexpr TColor PixelToColor(std::uint32_t Pixel) {
    return RGB(static_cast<int>((Pixel >> 16) & 0xFF), static_cast<int>((Pixel >> 8) & 0xFF),
               static_cast<int>(Pixel & 0xFF));
}

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

// Right and bottom are exclusive: the rectangle covers Left..Right-1, Top..Bottom-1.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TRect&) const = default;
};

constexpr TPoint Point(int X, int Y) { return TPoint{X, Y}; }
constexpr TRect Rect(int Left, int Top, int Right, int Bottom) {
    return TRect{Left, Top, Right, Bottom};
}

// The pen outlines lines and ellipses. Widths below 1 draw as 1.
struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    bool operator==(const TPen&) const = default;
};

enum TBrushStyle { bsSolid, bsClear };

// The brush fills ellipses, rectangles and the cells of text.
struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
    bool operator==(const TBrush&) const = default;
};

// The face of TextOut. Nothing in the program sets it; the default is a plain sans face at
// 11 pixels in the window text colour, drawn without antialiasing.
struct TFont {
    TFont();
    QFont Face;
    TColor Color = clBlack;
};

// One canvas call as the recording seam sees it, with the pen and brush it was made with.
struct TCanvasCall {
    enum TKind { MoveTo, LineTo, Ellipse, TextOut, FillRect };
    TKind Kind = MoveTo;
    TPoint At;        // MoveTo, LineTo, TextOut
    TRect Box;        // Ellipse, FillRect
    std::string Text; // TextOut
    TPen Pen;
    TBrush Brush;
    bool operator==(const TCanvasCall&) const = default;
};

// Draws on a 32-bit image that outlives it.
class TCanvas {
public:
    explicit TCanvas(QImage& Target);
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    // Sets the pen position.
    void MoveTo(int X, int Y);
    // Draws from the pen position to (X, Y), the end point left out, and moves the pen there.
    // A wider pen draws a band of its width centred on the path, with round ends.
    void LineTo(int X, int Y);
    TPoint PenPos() const { return FPenPos; }

    // The ellipse inscribed in the box X1..X2-1, Y1..Y2-1: outlined with the pen (a wider pen
    // centred on the outline) and filled with a solid brush; a clear brush leaves the inside.
    void Ellipse(int X1, int Y1, int X2, int Y2);
    void Ellipse(const TRect& Box) { Ellipse(Box.Left, Box.Top, Box.Right, Box.Bottom); }

    // Writes the text (UTF-8) with its top-left corner at (X, Y) in the font's colour. A solid
    // brush first fills the text cell (advance width by line height); a clear one leaves it.
    void TextOut(int X, int Y, std::string_view Text);
    // The size of the text cell that TextOut fills.
    QSize TextExtent(std::string_view Text) const;

    // Fills Left..Right-1, Top..Bottom-1 with the brush, whatever its style.
    void FillRect(const TRect& Box);
    // The drawable area: the whole image.
    TRect ClipRect() const;

    // The recording seam: while a list is set, every drawing call is appended to it (the
    // drawing still happens). Pass nullptr to stop.
    void Record(std::vector<TCanvasCall>* Calls) { FRecord = Calls; }
    // Called after every operation that may have changed pixels.
    void SetOnChange(std::function<void()> Handler) { FOnChange = std::move(Handler); }

private:
    void Note(TCanvasCall::TKind Kind, TPoint At, TRect Box, std::string_view Text);
    void Changed() {
        if (FOnChange) FOnChange();
    }

    QImage& FImage;
    TPoint FPenPos;
    std::vector<TCanvasCall>* FRecord = nullptr;
    std::function<void()> FOnChange;
};

// A bitmap: a white 32-bit image of a fixed size with its canvas.
class TBitmap {
public:
    TBitmap(int Width, int Height);
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    TCanvas& Canvas() { return FCanvas; }
    const QImage& Image() const { return FImage; }
    TColor Pixel(int X, int Y) const;

private:
    QImage FImage;
    TCanvas FCanvas;
};

// The picture of a picture control: empty until something draws on it, then one bitmap.
class TPicture {
public:
    bool HasBitmap() const { return FBitmap != nullptr; }
    // The bitmap, or nullptr while the picture is empty.
    TBitmap* Bitmap() { return FBitmap.get(); }
    const TBitmap* Bitmap() const { return FBitmap.get(); }
    // Gives the picture a new bitmap of that size in place of what it held.
    TBitmap& NewBitmap(int Width, int Height);
    // Called whenever the bitmap changes or is replaced.
    void SetOnChange(std::function<void()> Handler);

private:
    std::unique_ptr<TBitmap> FBitmap;
    std::function<void()> FOnChange;
};

// The picture control. It starts at the 500 by 500 pixels the program draws on; an empty
// picture shows the window colour of its surroundings. Works without being shown.
class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* Parent = nullptr);

    int Width() const { return width(); }
    int Height() const { return height(); }
    TPicture& Picture() { return FPicture; }
    const TPicture& Picture() const { return FPicture; }
    // The canvas of the picture's bitmap. The first use gives the picture a bitmap of the
    // control's current size.
    TCanvas& Canvas();

    QSize sizeHint() const override { return QSize(500, 500); }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void PictureChanged();

    TPicture FPicture;
    bool FRepaintPending = false;
};
