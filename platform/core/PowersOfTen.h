// The powers of ten that the reading of number text rounds against, made at compile time.
#pragma once

#include "NumberTextParts.h"

#include <array>
#include <bit>
#include <cstdint>

namespace numbertext {

// 10^Power as 128 significant bits, truncated: 10^Power = (High * 2^64 + Low + Part) * 2^Binary
// with 0 <= Part < 1 and the top bit of High set.
struct WidePower {
    std::uint64_t High;
    std::uint64_t Low;
    int Binary;
};

// Every double, written with up to 19 digits, has its power of ten in here; a 19-digit mantissa
// times any of them lies between 1E-350 and 1E330, well inside the normal long double range.
constexpr int WidePowMin = -350;
constexpr int WidePowMax = 310;

// Up to here an entry is exact.
constexpr int WideExactMax = WidePow5Max;

namespace powers {

// Wide enough for the largest number below: 10^310 has 1030 bits, 2^1312 has 1313.
constexpr int LimbCount = 42;
using Big = std::array<std::uint32_t, LimbCount>; // little-endian

// Bits From to From + 63 of N, From >= 0.
constexpr std::uint64_t Bits64(const Big& N, int From) {
    Wide Span = 0;
    for (int I = From / 32 + 2; I >= From / 32; --I) Span = Span << 32 | (I < LimbCount ? N[I] : 0);
    return static_cast<std::uint64_t>(Span >> (From % 32));
}

// The top 128 bits of N * 2^-Scale.
constexpr WidePower TopBits(const Big& N, int Scale) {
    int Top = LimbCount - 1;
    while (N[Top] == 0) --Top;
    const int Lowest = 32 * Top + std::bit_width(N[Top]) - 128;
    if (Lowest < 0) { // below 2^128: exact, shifted up
        Wide Bits = 0;
        for (int I = Top; I >= 0; --I) Bits = Bits << 32 | N[I];
        Bits <<= -Lowest;
        return WidePower{static_cast<std::uint64_t>(Bits >> 64), static_cast<std::uint64_t>(Bits),
                         Lowest - Scale};
    }
    return WidePower{Bits64(N, Lowest + 64), Bits64(N, Lowest), Lowest - Scale};
}

// Generated exactly with big integers: 10^Power itself for Power >= 0, and for Power < 0 the
// quotient 2^QuotientScale / 10^-Power, each got from the previous by one multiplication or
// division by 10, since floor(floor(x / a) / b) = floor(x / (a * b)).
constexpr std::array<WidePower, WidePowMax - WidePowMin + 1> Make() {
    // The smallest quotient, 2^1312 / 10^350, still has 150 bits, more than an entry takes.
    constexpr int QuotientScale = 1312;
    std::array<WidePower, WidePowMax - WidePowMin + 1> Table{};
    Big N{};
    N[0] = 1;
    for (int Power = 0; Power <= WidePowMax; ++Power) {
        Table[Power - WidePowMin] = TopBits(N, 0);
        std::uint64_t Carry = 0;
        for (std::uint32_t& Limb : N) {
            const std::uint64_t Product = std::uint64_t{Limb} * 10 + Carry;
            Limb = static_cast<std::uint32_t>(Product);
            Carry = Product >> 32;
        }
    }
    N = Big{};
    N[QuotientScale / 32] = std::uint32_t{1} << (QuotientScale % 32);
    for (int Power = -1; Power >= WidePowMin; --Power) {
        std::uint64_t Rest = 0;
        for (int I = LimbCount - 1; I >= 0; --I) {
            const std::uint64_t Part = Rest << 32 | N[I];
            N[I] = static_cast<std::uint32_t>(Part / 10);
            Rest = Part % 10;
        }
        Table[Power - WidePowMin] = TopBits(N, QuotientScale);
    }
    return Table;
}

} // namespace powers

inline constexpr std::array<WidePower, WidePowMax - WidePowMin + 1> WidePowers = powers::Make();

constexpr bool HasPower(int Power, std::uint64_t High, std::uint64_t Low, int Binary) {
    const WidePower& P = WidePowers[Power - WidePowMin];
    return P.High == High && P.Low == Low && P.Binary == Binary;
}
static_assert(HasPower(0, 1ULL << 63, 0, -127));
static_assert(HasPower(1, 5ULL << 61, 0, -124));
static_assert(HasPower(-1, 0xCCCCCCCCCCCCCCCCULL, 0xCCCCCCCCCCCCCCCCULL, -131));
static_assert(HasPower(55, 0xD0CF4B50CFE20765ULL, 0xFFF4B4E3F741CF6DULL, 55)); // still exact
static_assert(HasPower(56, 0x82818F1281ED449FULL, 0xBFF8F10E7A8921A4ULL, 59)); // truncated
static_assert(HasPower(-350, 0xA05C0DD70F6E1619ULL, 0xA8726BC8D55CBB16ULL, -1290));

// The entry of a power within the table.
constexpr const WidePower& PowerOfTen(int Power) {
    return WidePowers[static_cast<std::size_t>(Power - WidePowMin)];
}

constexpr bool InTable(std::ptrdiff_t Power) { return Power >= WidePowMin && Power <= WidePowMax; }

} // namespace numbertext
