// The operators and functions, one entry point each.
#include "Exports.h"
#include "ExtendedMath.h"

using namespace kelvane;

// Arithmetic
KELVANE_BINARY(M001) {
    return Compute([](Ext A, Ext B) { return A + B; }, a, b);
}
KELVANE_BINARY(M002) {
    return Compute([](Ext A, Ext B) { return A - B; }, a, b);
}
KELVANE_BINARY(M003) {
    return Compute([](Ext A, Ext B) { return A * B; }, a, b);
}
KELVANE_BINARY(M004) {
    return Compute([](Ext A, Ext B) { return A / B; }, a, b);
}

// Integer remainder and quotient: the divisor is rounded first.
KELVANE_BINARY(M005) {
    return Compute(
        [](Ext A, Ext B) {
            const std::int64_t Divisor = Round64(B);
            const std::int64_t Dividend = Round64(A);
            return static_cast<Ext>(IntMod(Dividend, Divisor));
        },
        a, b);
}
KELVANE_BINARY(M006) {
    return Compute(
        [](Ext A, Ext B) {
            const std::int64_t Divisor = Round64(B);
            const std::int64_t Dividend = Round64(A);
            return IntDiv(Dividend, Divisor);
        },
        a, b);
}

// Comparisons of the two doubles as they are.
KELVANE_BINARY(M007) { return a == b ? 1.0 : 0.0; }
KELVANE_BINARY(M008) { return a > b ? 1.0 : 0.0; }
KELVANE_BINARY(M009) { return a < b ? 1.0 : 0.0; }
KELVANE_BINARY(M010) { return a >= b ? 1.0 : 0.0; }
KELVANE_BINARY(M011) { return a <= b ? 1.0 : 0.0; }
KELVANE_BINARY(M012) { return a != b ? 1.0 : 0.0; }

// Logic: any non-zero operand is true.
KELVANE_BINARY(M013) {
    return Compute([](Ext A, Ext B) { return Truth(A * B != 0.0L); }, a, b);
}
KELVANE_BINARY(M014) { return a != 0.0 || b != 0.0 ? 1.0 : 0.0; }
KELVANE_UNARY(M015) { return x == 0.0 ? 1.0 : 0.0; }

// max returns b on a tie, min returns a.
KELVANE_BINARY(M016) { return a > b ? a : b; }
KELVANE_BINARY(M017) { return a > b ? b : a; }

KELVANE_UNARY(M018) {
    return Compute([](Ext X) { return X * X; }, x);
}
// The square root of a number below zero (-0 is none) is an invalid operation.
KELVANE_UNARY(M019) {
    if (std::isless(x, 0.0)) RaiseOutsideDomain<EInvalidOp>();
    return Compute([](Ext X) { return std::sqrt(X); }, x);
}
KELVANE_UNARY(M020) {
    return Compute([](Ext X) { return static_cast<Ext>(Round64(X)); }, x);
}
KELVANE_UNARY(M021) {
    return Compute([](Ext X) { return std::fabs(X); }, x);
}

// Trigonometry in radians.
KELVANE_UNARY(M022) {
    return Compute([](Ext X) { return Cosine(X); }, x);
}
KELVANE_UNARY(M023) {
    return Compute([](Ext X) { return Sine(X); }, x);
}

// Digits of the rounded value; a negative value gives negative digits.
KELVANE_UNARY(M024) {
    return Compute([](Ext X) { return IntDiv(IntMod(Round64(X), 1000), 100); }, x);
}
KELVANE_UNARY(M025) {
    return Compute([](Ext X) { return IntDiv(IntMod(Round64(X), 100), 10); }, x);
}
KELVANE_UNARY(M026) {
    return Compute([](Ext X) { return static_cast<Ext>(IntMod(Round64(X), 10)); }, x);
}

// Power with the real odd root of a negative base: (-8)^(1/3) = -2. A whole exponent from 1
// on, the commonest, takes the power by repeated multiplication whatever the base's sign (an
// odd root is then the base itself), which reads no flags. A base of 0 keeps the general road,
// which gives +0 for -0 as well, and so does one that is no finite number, whose comparison
// there may fault.
KELVANE_BINARY(M027) {
    if (std::isfinite(a) && a != 0.0 && b >= 1.0 && b <= 2147483647.0 && b == std::trunc(b))
        return Compute(
            [](Ext Base, Ext Exponent) { return IntPower(Base, static_cast<int>(Exponent)); }, a,
            b);
    return ComputeInSteps(
        [](Ext Base, Ext Exponent) {
            if (!(Base < 0.0L) || Exponent == 0.0L) return Power(Base, Exponent);
            const Ext Reciprocal = fpu::Checked(1.0L / Exponent);
            const std::int64_t Nearest = Round64(Reciprocal);
            if (std::fabs(Reciprocal - static_cast<Ext>(Nearest)) < 1.5e-14L && (Nearest & 1) != 0)
                return -Power(-Base, Exponent);
            return Power(Base, Exponent);
        },
        a, b);
}

namespace {

Ext Tangent(Ext X) { return Sine(X) / Cosine(X); }

Ext Cotangent(Ext X) { return Cosine(X) / Sine(X); }

} // namespace

KELVANE_UNARY(M028) { return Compute(Tangent, x); }
KELVANE_UNARY(M029) { return Compute(Cotangent, x); }
KELVANE_UNARY(M030) { return Compute(Tangent, x); }
KELVANE_UNARY(M031) { return Compute(Cotangent, x); }
KELVANE_UNARY(M032) {
    return Compute([](Ext X) { return std::atan(X); }, x);
}
KELVANE_UNARY(M033) {
    return ComputeInSteps([](Ext X) { return std::atan(fpu::Checked(1.0L / X)); }, x);
}

// Exponential and logarithms.
KELVANE_UNARY(M034) {
    return Compute([](Ext X) { return std::exp(X); }, x);
}
// The logarithm of a number below zero is an invalid operation, that of either zero a division
// by zero.
KELVANE_UNARY(M035) {
    if (std::isless(x, 0.0)) RaiseOutsideDomain<EInvalidOp>();
    if (x == 0.0) RaiseOutsideDomain<EZeroDivide>();
    return Compute([](Ext X) { return std::log(X); }, x);
}
KELVANE_UNARY(M036) {
    return Compute([](Ext X) { return static_cast<Ext>(Round64(X)); }, x);
}
// Logarithm of b to the base a: ln b is formed first, so a fault of b is reported first.
KELVANE_BINARY(M037) {
    return ComputeInSteps(
        [](Ext A, Ext B) {
            const Ext LogValue = fpu::Checked(std::log(B));
            const Ext LogBase = fpu::Checked(std::log(A));
            return LogValue / LogBase;
        },
        a, b);
}
KELVANE_UNARY(M038) {
    return Compute([](Ext X) { return static_cast<Ext>(Trunc64(X)); }, x);
}
KELVANE_BINARY(M039) { return a == b ? 1.0 : 0.0; }
