// Computing and rounding plotter coordinates.
#pragma once

#include "Exceptions.h"
#include "FloatFaults.h"
#include "plotter.h"

#include <cmath>
#include <cstdint>
#include <optional>

// The nearest integer, ties to even, kept within PixelLimit of the origin. NaN has none: it
// raises EInvalidOp, as the floating-point unit's rounding to an integer faults on it. (A NaN
// can reach here only from a frame whose fields were given one.)
inline int RoundPixel(long double V) {
    if (std::isnan(V)) throw EInvalidOp();
    if (V >= PixelLimit) return PixelLimit;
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

// A value computed from the frame by a formula over the given values, raising the fault of its
// computation. The formula receives the values, then Hold, which rounds an intermediate to the
// double that it is held as. Every fault of such a formula leaves an infinity or a NaN that its
// later steps keep, so a finite result shows that none happened and needs no look at the flags,
// which would cost more than the arithmetic on every column. Any other result is computed again
// from clear flags, with the values widened after the clearing and every held intermediate
// checked, so that the fault raised is that of the first step that faulted.
template <typename Formula, typename... Values>
auto FrameValue(Formula&& F, Values... V) {
    const auto Quick = F(static_cast<long double>(V)..., [](double Held) { return Held; });
    if (std::isfinite(Quick)) return Quick;
    fpu::ClearFaults();
    return fpu::Checked(F(fpu::Widen(V)..., [](double Held) { return fpu::Checked(Held); }));
}
