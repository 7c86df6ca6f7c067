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

using fpu::Widen;

// Runs one entry point whose body checks the flags at its own steps: no fault pending, the
// operands widened, the computation in extended precision, one rounding to double inside the
// call, then the fault of the rounding or of the computation, if any.
template <typename Body, typename... Operands>
inline double ComputeInSteps(Body&& Computation, Operands... Values) {
    fpu::ClearFaults();
    const Ext Result = fpu::Settle(Computation(Widen(Values)...));
    const double Rounded = fpu::Settle(static_cast<double>(Result));
    fpu::RaiseFaults();
    return Rounded;
}

// The same for a body that reads no flags itself. With finite operands, every fault of such a
// computation shows in its result: an invalid operation gives a NaN, a division by zero or an
// overflow an infinity. A finite result then needs no look at the flags, which costs more than
// the arithmetic; any other result, or a non-finite operand, has the computation run again
// from clear flags, which then tell. Nothing orders this first run against the flags, so its
// operands and extended result stay in the unit's registers, which hold exactly the extended
// format: an extended value stored and loaded again costs more than most of the entry points'
// arithmetic. Only the double is settled, so that it is tested as rounded.
template <typename Body, typename... Operands>
inline double Compute(Body&& Computation, Operands... Values) {
    if ((std::isfinite(Values) && ...)) {
        const double Rounded = fpu::Settle(static_cast<double>(Computation(Ext(Values)...)));
        if (std::isfinite(Rounded)) return Rounded;
    }
    return ComputeInSteps(Computation, Values...);
}

// The fault of an operand outside an entry point's domain, raised before any computation as
// the computation would raise it, leaving no flag pending. An invalid operand costs the
// floating-point unit a slow path of its own, more than the rest of a faulting point.
template <typename Fault>
[[noreturn]] inline void RaiseOutsideDomain() {
    fpu::DropFlags();
    throw Fault();
}

// Nearest 64-bit integer, ties to even; a value whose integer lies outside the 64-bit range
// is an invalid op. llrintl rounds in the unit's current mode, which is to nearest; the range
// test comes first because 2^63 - 0.5 already rounds to 2^63.
inline std::int64_t Round64(Ext Value) {
    if (!(Value >= -TwoPow63 && Value < TwoPow63 - 0.5L)) throw EInvalidOp();
    return std::llrint(Value);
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

// The operand reduced to [-pi/4, pi/4] about the nearest multiple n of pi/2, and n mod 4.
// pi/2 is split into three parts whose first two hold 32 bits each, so that their products
// with n are exact for |n| < 2^31; the reduction then loses nothing a plotted operand needs,
// and the library's sine and cosine take their short road, without a full reduction of their
// own. Larger operands are left to the library.
struct Reduced {
    Ext Angle;
    unsigned Quadrant;
};

constexpr Ext ReduceLimit = 1e9L;

inline Reduced ReduceQuarterTurns(Ext X) {
    constexpr Ext TwoOverPi = 0xA2F9836E4E44152Ap-64L;
    constexpr Ext HalfPi1 = 0xC90FDAA2p-31L;
    constexpr Ext HalfPi2 = 0x85A308D3p-65L;
    constexpr Ext HalfPi3 = 0x98CC51701B839A25p-132L;
    const long long N = std::llrint(X * TwoOverPi);
    const Ext Turns = static_cast<Ext>(N);
    const Ext Angle = ((X - Turns * HalfPi1) - Turns * HalfPi2) - Turns * HalfPi3;
    return {Angle, static_cast<unsigned>(N) & 3u};
}

// The sine of X moved on by Shift quarter turns: 0 gives the sine, 1 the cosine. Beyond 2^63 in
// magnitude the argument cannot be reduced: the result is 0, without a fault.
inline Ext SineOfQuarterTurns(Ext X, unsigned Shift) {
    if (std::fabs(X) >= TwoPow63) return 0.0L;
    if (!(std::fabs(X) < ReduceLimit)) return Shift == 0 ? std::sin(X) : std::cos(X);
    const Reduced R = ReduceQuarterTurns(X);
    switch ((R.Quadrant + Shift) & 3u) {
    case 0:
        return std::sin(R.Angle);
    case 1:
        return std::cos(R.Angle);
    case 2:
        return -std::sin(R.Angle);
    default:
        return -std::cos(R.Angle);
    }
}

inline Ext Sine(Ext X) { return SineOfQuarterTurns(X, 0); }
inline Ext Cosine(Ext X) { return SineOfQuarterTurns(X, 1); }

inline Ext Truth(bool Condition) { return Condition ? 1.0L : 0.0L; }

} // namespace kelvane
