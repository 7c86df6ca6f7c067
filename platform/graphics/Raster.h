// Pixel-level drawing on a 32-bit image, used by the canvas.
//
// Coordinates are 64-bit, so that a caller's 32-bit coordinates and their differences never
// overflow. Every routine clips to the surface first and then walks only the pixels that lie on
// it: a line to a row of 2^31 costs no more than one that ends at the edge.
#pragma once

#include <QImage>

#include <cstddef>
#include <cstdint>

namespace raster {

struct TSurface {
    std::uint32_t* Bits = nullptr;
    std::ptrdiff_t Stride = 0; // pixels from one row to the next
    int Width = 0;
    int Height = 0;

    void Put(std::int64_t X, std::int64_t Y, std::uint32_t Pixel) const {
        Bits[Y * Stride + X] = Pixel;
    }
};

// The surface of a 32-bit image (Format_RGB32 or ARGB32); empty for a null image.
TSurface SurfaceOf(QImage& Image);

// Fills Left..Right-1, Top..Bottom-1.
void FillRect(const TSurface& S, std::int64_t Left, std::int64_t Top, std::int64_t Right,
              std::int64_t Bottom, std::uint32_t Pixel);

// The line from (X0, Y0) towards (X1, Y1). Width 1: one pixel per step of the major axis, the
// minor coordinate rounded to the nearest (a tie stays on the start's side), the end point left
// out. A wider line stamps a round spot of that diameter on every pixel of the thin line and on
// the end point, which gives a band centred on the path with round ends.
void Line(const TSurface& S, std::int64_t X0, std::int64_t Y0, std::int64_t X1, std::int64_t Y1,
          int Width, std::uint32_t Pixel);

// The ellipse inscribed in the box X1..X2-1, Y1..Y2-1: a pixel belongs to it when its centre
// lies inside the ellipse that touches the box's outer edges. The outline is a band of
// PenWidth pixels centred on the one-pixel ring just inside that ellipse; Fill, when given,
// colours what the band encloses. A box that is empty in either direction draws nothing.
void Ellipse(const TSurface& S, std::int64_t X1, std::int64_t Y1, std::int64_t X2, std::int64_t Y2,
             int PenWidth, std::uint32_t PenPixel, const std::uint32_t* Fill);

} // namespace raster
