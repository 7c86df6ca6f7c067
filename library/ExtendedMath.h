// Extended-precision building blocks of the entry points.
//
// Every helper raises its fault at the step where it happens, as a trapping floating-point
// unit would, so that the first fault of a computation is the one reported.
#pragma once

#include "Exceptions.h"
#include "FloatFaults.h"

#include <cmath>
#include <cstdint>

namespace kelvane {

using Ext = long double;

constexpr Ext TwoPow63 = 0x1p63L;

// Widens an operand exactly; the value is settled after the flags were cleared, so none of
// the arithmetic that uses it can run before that.
inline Ext Widen(double Value) { return fpu::Settle(static_cast<Ext>(Value)); }

// Runs one entry point: clean flags, the computation in extended precision, one rounding to
// double inside the call, then the fault of the rounding or of the computation, if any.
template <typename Body>
inline double Compute(Body&& Computation) {
    fpu::ClearFaults();
    const Ext Result = fpu::Settle(Computation());
    const double Rounded = fpu::Settle(static_cast<double>(Result));
    fpu::RaiseFaults();
    return Rounded;
}

// Nearest 64-bit integer, ties to even; a value outside the 64-bit range is an invalid op.
inline std::int64_t Round64(Ext Value) {
    const Ext Rounded = fpu::Settle(std::nearbyintl(Value));
    if (!(Rounded >= -TwoPow63 && Rounded < TwoPow63)) throw EInvalidOp();
    return static_cast<std::int64_t>(Rounded);
}

// 64-bit integer truncated toward zero; a value outside the 64-bit range is an invalid op.
inline std::int64_t Trunc64(Ext Value) {
    if (!(Value > -TwoPow63 - 1.0L && Value < TwoPow63)) throw EInvalidOp();
    return static_cast<std::int64_t>(std::truncl(Value));
}

// Quotient truncated toward zero and remainder with the sign of the dividend. The one
// quotient beyond the 64-bit range, -2^63 div -1, is given as the exact 2^63.
inline Ext IntDiv(std::int64_t A, std::int64_t B) {
    if (B == 0) throw EDivByZero();
    if (A == INT64_MIN && B == -1) return TwoPow63;
    return static_cast<Ext>(A / B);
}

inline std::int64_t IntMod(std::int64_t A, std::int64_t B) {
    if (B == 0) throw EDivByZero();
    if (B == -1) return 0;
    return A % B;
}

// Repeated squaring over the bits of N, lowest first; a negative N takes the reciprocal.
inline Ext IntPower(Ext Base, int N) {
    std::uint32_t Bits = N < 0 ? 0u - static_cast<std::uint32_t>(N) : static_cast<std::uint32_t>(N);
    Ext Result = 1.0L;
    Ext Square = Base;
    while (Bits != 0) {
        if (Bits & 1u) Result *= Square;
        Bits >>= 1;
        if (Bits != 0) Square *= Square;
    }
    if (N < 0) Result = fpu::Checked(1.0L / Result);
    return Result;
}

inline Ext Power(Ext Base, Ext Exponent) {
    if (Exponent == 0.0L) return 1.0L;
    if (Base == 0.0L && Exponent > 0.0L) return 0.0L;
    if (Exponent == std::truncl(Exponent) && std::fabs(Exponent) <= 2147483647.0L)
        return IntPower(Base, static_cast<int>(Exponent));
    const Ext LogBase = fpu::Checked(std::log(Base));
    return std::exp(Exponent * LogBase);
}

// Beyond 2^63 in magnitude the argument cannot be reduced: the result is 0, without a fault.
inline Ext Cosine(Ext X) { return std::fabs(X) >= TwoPow63 ? 0.0L : std::cos(X); }
inline Ext Sine(Ext X) { return std::fabs(X) >= TwoPow63 ? 0.0L : std::sin(X); }

inline Ext Truth(bool Condition) { return Condition ? 1.0L : 0.0L; }

} // namespace kelvane
