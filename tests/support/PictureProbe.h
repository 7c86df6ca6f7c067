// Reading pictures and recorded canvas calls in the tests of the canvas and of the plotter.
#pragma once

#include "Graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

inline void PrintTo(const TPoint& P, std::ostream* Out) {
    *Out << "(" << P.X << ", " << P.Y << ")";
}
inline void PrintTo(const TRect& R, std::ostream* Out) {
    *Out << "[" << R.Left << ", " << R.Top << ", " << R.Right << ", " << R.Bottom << ")";
}

using PixelSet = std::set<std::pair<int, int>>; // (x, y)

inline TColor PixelAt(const QImage& Image, int X, int Y) {
    return PixelToColor(reinterpret_cast<const std::uint32_t*>(Image.constScanLine(Y))[X]);
}

// Every pixel of a picture whose colour Keep accepts.
template <typename Keep>
PixelSet PixelsWhere(const QImage& Image, Keep&& Accepts) {
    PixelSet Found;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (Accepts(PixelAt(Image, X, Y))) Found.insert({X, Y});
    return Found;
}

// Every pixel of a picture that differs from the background.
inline PixelSet PixelsOtherThan(const QImage& Image, TColor Background) {
    return PixelsWhere(Image, [&](TColor C) { return C != Background; });
}

inline PixelSet PixelsOf(const QImage& Image, TColor Colour) {
    return PixelsWhere(Image, [&](TColor C) { return C == Colour; });
}

// The smallest rectangle (right and bottom exclusive) holding every pixel of the set.
inline TRect ExtentOf(const PixelSet& Pixels) {
    if (Pixels.empty()) return {};
    TRect R{Pixels.begin()->first, Pixels.begin()->second, Pixels.begin()->first + 1,
            Pixels.begin()->second + 1};
    for (const auto& [X, Y] : Pixels) {
        R.Left = std::min(R.Left, X);
        R.Top = std::min(R.Top, Y);
        R.Right = std::max(R.Right, X + 1);
        R.Bottom = std::max(R.Bottom, Y + 1);
    }
    return R;
}

// The calls of one kind among the recorded ones.
inline std::vector<TCanvasCall> CallsOf(const std::vector<TCanvasCall>& Calls,
                                        TCanvasCall::TKind Kind) {
    std::vector<TCanvasCall> Found;
    for (const TCanvasCall& C : Calls)
        if (C.Kind == Kind) Found.push_back(C);
    return Found;
}
