// Reading pictures and recorded canvas calls in the plotter tests.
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

// Every pixel of a picture that differs from the background.
inline PixelSet PixelsOtherThan(const QImage& Image, TColor Background) {
    PixelSet Found;
    for (int Y = 0; Y < Image.height(); ++Y) {
        const auto* Row = reinterpret_cast<const std::uint32_t*>(Image.constScanLine(Y));
        for (int X = 0; X < Image.width(); ++X)
            if (PixelToColor(Row[X]) != Background) Found.insert({X, Y});
    }
    return Found;
}

inline PixelSet PixelsOf(const QImage& Image, TColor Colour) {
    PixelSet Found;
    for (int Y = 0; Y < Image.height(); ++Y) {
        const auto* Row = reinterpret_cast<const std::uint32_t*>(Image.constScanLine(Y));
        for (int X = 0; X < Image.width(); ++X)
            if (PixelToColor(Row[X]) == Colour) Found.insert({X, Y});
    }
    return Found;
}

inline TColor PixelAt(const QImage& Image, int X, int Y) {
    return PixelToColor(reinterpret_cast<const std::uint32_t*>(Image.constScanLine(Y))[X]);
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
