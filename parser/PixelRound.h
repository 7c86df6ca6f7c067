// Rounding of plotter coordinates.
#pragma once

#include "plotter.h"

#include <cmath>
#include <cstdint>
#include <optional>

// The nearest integer, ties to even, kept within PixelLimit of the origin. NaN cannot come
// from the engine (it raises on every fault); should one arrive it is put far below.
inline int RoundPixel(long double V) {
    if (std::isnan(V) || V >= PixelLimit) return PixelLimit;
    if (V <= -PixelLimit) return -PixelLimit;
    // Rounds in the floating-point unit's mode, which is to nearest with ties to even; the
    // inexact flag it may set is never reported. (nearbyintl would save and restore the whole
    // floating-point environment on every call, which made it the costliest step of a redraw.)
    return static_cast<int>(std::llrintl(V));
}

// The nearest integer, ties to even, or nothing when it lies beyond what a 64-bit counter
// can step through.
inline std::optional<std::int64_t> RoundCounter(long double V) {
    constexpr long double Limit = 4611686018427387904.0L; // 2^62
    if (!(V > -Limit && V < Limit)) return std::nullopt;
    return static_cast<std::int64_t>(std::llrintl(V));
}
