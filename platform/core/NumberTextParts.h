// What the reading and the writing of number text share; callers use NumberText.h.
#pragma once

#include <array>
#include <cfenv>
#include <cstddef>
#include <cstdint>

namespace numbertext {

using Wide = unsigned __int128;

// Base^0 .. Base^(Count - 1).
template <typename T, std::size_t Count>
constexpr std::array<T, Count> MakePowers(T Base) {
    std::array<T, Count> Powers{};
    T Power = 1;
    for (T& P : Powers) {
        P = Power;
        Power *= Base;
    }
    return Powers;
}

// Library conversions may leave overflow, underflow or inexact flags behind, which the fault
// checks of the expression engine would then report as its own.
class KeepFloatFlags {
public:
    KeepFloatFlags() { std::fegetexceptflag(&Saved, FE_ALL_EXCEPT); }
    ~KeepFloatFlags() { std::fesetexceptflag(&Saved, FE_ALL_EXCEPT); }
    KeepFloatFlags(const KeepFloatFlags&) = delete;
    KeepFloatFlags& operator=(const KeepFloatFlags&) = delete;

private:
    std::fexcept_t Saved{};
};

// 5^55 is the last power of five below 2^128, so 10^55 = 2^55 * 5^55 is the last power of ten
// that 128 significant bits hold exactly.
constexpr int WidePow5Max = 55;

// A positive magnitude rounded to the 15 significant digits of its number text:
// Digits * 10^(Exponent - 14), with Digits in [10^14, 10^15). Ties go to the even digit.
struct Rounded {
    std::uint64_t Digits;
    int Exponent;
};

Rounded RoundDecimal(double Mag);      // Mag finite and above zero
Rounded RoundDecimal(long double Mag); // Mag finite and above zero

} // namespace numbertext
