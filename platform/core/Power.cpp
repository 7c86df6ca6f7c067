#include "Power.h"

#include "FloatFaults.h"

#include <climits>
#include <cmath>

namespace {

// Base to the power N by squaring: Base^N is the product of Base^(2^i) over the set bits i
// of |N|. The multiplications keep extended precision; a negative power is the reciprocal of
// the positive one, formed once at the end.
long double WholePower(long double Base, long long N) {
    unsigned long long Left = static_cast<unsigned long long>(N < 0 ? -N : N);
    long double Result = 1;
    while (Left != 0) {
        if (Left & 1) Result *= Base;
        Left >>= 1;
        if (Left != 0) Base *= Base;
    }
    return N < 0 ? 1 / Result : Result;
}

} // namespace

long double Power(long double Base, long double Exponent) {
    if (Exponent == 0) return 1;
    if (Base == 0 && Exponent > 0) return 0;
    fpu::ClearFaults();
    if (std::trunc(Exponent) == Exponent && std::fabs(Exponent) <= INT_MAX)
        return fpu::Checked(WholePower(Base, static_cast<long long>(Exponent)));
    return fpu::Checked(std::exp(Exponent * std::log(Base)));
}
