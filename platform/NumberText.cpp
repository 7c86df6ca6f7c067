#include "NumberText.h"

#include "Exceptions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

// Both directions take a fast path of exact integer arithmetic (or one exact long double
// operation) and fall back to the standard library's correctly rounded conversions where the
// fast path does not apply. Reading relies on the run-time's floating-point setting: 64-bit
// significand, rounding to nearest.

namespace {

using Wide = unsigned __int128;

// Powers of five up to 27, the last below 2^63.
constexpr int ExactPowMax = 27;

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

constexpr std::array<std::uint64_t, ExactPowMax + 1> Pow5 =
    MakePowers<std::uint64_t, ExactPowMax + 1>(5);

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

// ---------------------------------------------------------------------------------------------
// Float to text

constexpr std::uint64_t Pow10_14 = 100000000000000ULL;
constexpr std::uint64_t Pow10_15 = 1000000000000000ULL;

// A positive magnitude rounded to 15 significant digits: Digits * 10^(Exponent - 14), with
// Digits in [10^14, 10^15).
struct Rounded {
    std::uint64_t Digits;
    int Exponent;
};

// floor(Significand * 2^Binary * 10^Power) and where the rest lies against one half, computed
// exactly. False when the numbers do not fit 128 bits.
bool ScaleExactly(std::uint64_t Significand, int Binary, int Power, std::uint64_t& Floor,
                  int& RestAgainstHalf) {
    Wide Quotient = 0;
    Wide Rest = 0;
    Wide Divisor = 0;
    if (Power >= 0) {
        // Significand * 5^Power * 2^(Binary + Power)
        const Wide Product = Wide{Significand} * Pow5[Power];
        const int Shift = -(Binary + Power);
        if (Shift <= 0) {
            if (Shift < -63 || (Product >> (64 + Shift)) != 0) return false;
            Floor = static_cast<std::uint64_t>(Product << -Shift);
            RestAgainstHalf = -1;
            return true;
        }
        if (Shift > 127) return false;
        Quotient = Product >> Shift;
        Divisor = Wide{1} << Shift;
        Rest = Product & (Divisor - 1);
    } else {
        // Significand * 2^(Binary + Power) / 5^-Power
        const int Shift = Binary + Power;
        if (Shift > 63 || Shift < -63) return false;
        const Wide Numerator = Shift >= 0 ? Wide{Significand} << Shift : Wide{Significand};
        Divisor = Shift >= 0 ? Wide{Pow5[-Power]} : Wide{Pow5[-Power]} << -Shift;
        Quotient = Numerator / Divisor;
        Rest = Numerator % Divisor;
    }
    if ((Quotient >> 64) != 0) return false;
    Floor = static_cast<std::uint64_t>(Quotient);
    const Wide Other = Divisor - Rest; // Rest against Divisor / 2 without overflow
    RestAgainstHalf = Rest < Other ? -1 : Rest > Other ? 1 : 0;
    return true;
}

// Powers of five up to 55, the last below 2^128, for the magnitudes below 1E-13.
constexpr int WidePow5Max = 55;

constexpr std::array<Wide, WidePow5Max + 1> WidePow5 = MakePowers<Wide, WidePow5Max + 1>(5);

// As ScaleExactly, for ExactPowMax < Power <= WidePow5Max, where the product has up to 192
// bits and its fraction more than 64.
bool ScaleWidely(std::uint64_t Significand, int Binary, int Power, std::uint64_t& Floor,
                 int& RestAgainstHalf) {
    const Wide Five = WidePow5[Power];
    const Wide Low = Wide{Significand} * static_cast<std::uint64_t>(Five);
    const Wide High = Wide{Significand} * static_cast<std::uint64_t>(Five >> 64) + (Low >> 64);
    // Significand * 10^Power * 2^Binary = (High * 2^64 + Bottom) / 2^Shift
    const auto Bottom = static_cast<std::uint64_t>(Low);
    const int Shift = -(Binary + Power);
    if (Shift <= 64 || Shift >= 192) return false;
    const Wide Quotient = High >> (Shift - 64);
    if ((Quotient >> 64) != 0) return false;
    Floor = static_cast<std::uint64_t>(Quotient);
    const Wide RestHigh = High & ((Wide{1} << (Shift - 64)) - 1);
    const Wide HalfHigh = Wide{1} << (Shift - 65); // the half is HalfHigh * 2^64
    RestAgainstHalf = RestHigh < HalfHigh ? -1 : RestHigh > HalfHigh || Bottom != 0 ? 1 : 0;
    return true;
}

// Rounds Significand * 2^Binary, with the top bit of Significand set, for magnitudes from
// about 1E-41 to 1E41, where every factor fits 128 bits. Ties go to the even digit.
bool RoundFast(std::uint64_t Significand, int Binary, Rounded& Out) {
    const int Top = Binary + 63; // the magnitude lies in [2^Top, 2^(Top + 1))
    if (Top < -137 || Top > 139) return false;
    // 14 - floor(Top * log10(2)), give or take one; the loop settles it.
    int Power = 14 - ((Top * 78913) >> 18);
    for (int Tries = 0; Tries < 3; ++Tries) {
        if (Power > WidePow5Max || Power < -ExactPowMax) return false;
        std::uint64_t Digits = 0;
        int Rest = 0;
        if (Power <= ExactPowMax ? !ScaleExactly(Significand, Binary, Power, Digits, Rest)
                                 : !ScaleWidely(Significand, Binary, Power, Digits, Rest))
            return false;
        if (Digits >= Pow10_15) {
            --Power;
        } else if (Digits < Pow10_14) {
            ++Power;
        } else {
            if (Rest > 0 || (Rest == 0 && (Digits & 1) != 0)) ++Digits;
            int Exponent = 14 - Power;
            if (Digits == Pow10_15) {
                Digits = Pow10_14;
                ++Exponent;
            }
            Out = {Digits, Exponent};
            return true;
        }
    }
    return false;
}

bool RoundFast(double Mag, Rounded& Out) {
    std::uint64_t Bits = 0;
    std::memcpy(&Bits, &Mag, sizeof Bits);
    const int Field = static_cast<int>(Bits >> 52) & 0x7ff;
    if (Field == 0) return false; // denormal
    const std::uint64_t Significand =
        ((Bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52)) << 11;
    return RoundFast(Significand, Field - 1075 - 11, Out);
}

bool RoundFast(long double Mag, Rounded& Out) {
    std::uint64_t Significand = 0;
    std::uint16_t Field = 0;
    std::memcpy(&Significand, &Mag, sizeof Significand);
    std::memcpy(&Field, reinterpret_cast<const char*>(&Mag) + 8, sizeof Field);
    if ((Significand >> 63) == 0) return false; // denormal
    return RoundFast(Significand, (Field & 0x7fff) - 16383 - 63, Out);
}

// The standard library rounds from the exact binary value, ties to even.
template <typename Float>
Rounded RoundExact(Float Mag) {
    // Scientific form with 14 decimals: "d.dddddddddddddde+XX", at most five exponent digits.
    char Text[32];
    std::to_chars_result Written{};
    {
        const KeepFloatFlags Keep;
        Written = std::to_chars(Text, Text + sizeof Text, Mag, std::chars_format::scientific, 14);
    }
    std::uint64_t Digits = static_cast<std::uint64_t>(Text[0] - '0');
    for (int I = 2; I < 16; ++I) Digits = Digits * 10 + static_cast<std::uint64_t>(Text[I] - '0');
    int Exponent = 0;
    std::from_chars(Text + 18, Written.ptr, Exponent);
    if (Text[17] == '-') Exponent = -Exponent;
    return {Digits, Exponent};
}

Rounded RoundDecimal(long double Mag) {
    Rounded Out{};
    return RoundFast(Mag, Out) ? Out : RoundExact(Mag);
}

Rounded RoundDecimal(double Mag) {
    Rounded Out{};
    return RoundFast(Mag, Out) ? Out : RoundExact(Mag);
}

// The digits as text, two at a time from a table: serial division by 10 would cost more than
// all the rest of the conversion.
constexpr std::array<char, 200> MakeDigitPairs() {
    std::array<char, 200> Pairs{};
    for (int I = 0; I < 100; ++I) {
        Pairs[2 * I] = static_cast<char>('0' + I / 10);
        Pairs[2 * I + 1] = static_cast<char>('0' + I % 10);
    }
    return Pairs;
}

constexpr std::array<char, 200> DigitPairs = MakeDigitPairs();

void WriteEightDigits(std::uint32_t Value, char* Out) {
    const std::uint32_t High = Value / 10000;
    const std::uint32_t Low = Value % 10000;
    std::memcpy(Out, &DigitPairs[2 * (High / 100)], 2);
    std::memcpy(Out + 2, &DigitPairs[2 * (High % 100)], 2);
    std::memcpy(Out + 4, &DigitPairs[2 * (Low / 100)], 2);
    std::memcpy(Out + 6, &DigitPairs[2 * (Low % 100)], 2);
}

// The writers below move fixed blocks of 16 characters and then advance by the count they
// need; the buffers have room for that slack.
constexpr int Block = 16;

int TrailingZeros(std::uint32_t Value) { // Value != 0
    int Count = 0;
    for (; Value % 10 == 0; Value /= 10) ++Count;
    return Count;
}

// The 15 digits at Digits[1..15] (Digits[0] is scratch); returns how many remain once trailing
// zeros are dropped: at least 1, since the leading digit is never zero.
int SignificantDigits(std::uint64_t Value, char (&Digits)[2 * Block]) {
    const auto High = static_cast<std::uint32_t>(Value / 100000000); // 7 digits
    const auto Low = static_cast<std::uint32_t>(Value % 100000000);  // 8 digits
    WriteEightDigits(High, Digits);
    WriteEightDigits(Low, Digits + 8);
    return Low != 0 ? 15 - TrailingZeros(Low) : 7 - TrailingZeros(High);
}

char* Zeros(char* Out, int Count) {
    if (Count <= Block)
        std::memset(Out, '0', Block);
    else
        std::memset(Out, '0', static_cast<std::size_t>(Count));
    return Out + Count;
}

char* Copy(char* Out, const char* From, int Count) { // Count <= Block
    std::memcpy(Out, From, Block);
    return Out + Count;
}

// 1.5E-7: the leading digit, the rest after a point, "E" and the exponent without "+" or
// leading zeros.
char* WriteExponentForm(char* Out, const char* Digits, int Count, int Exponent) {
    *Out++ = Digits[0];
    if (Count > 1) {
        *Out++ = '.';
        Out = Copy(Out, Digits + 1, Count - 1);
    }
    *Out++ = 'E';
    return std::to_chars(Out, Out + 8, Exponent).ptr;
}

// 0.00015, 150, 1.5: as many zeros as the magnitude needs, a point only before fractional
// digits.
char* WritePositional(char* Out, const char* Digits, int Count, int Exponent) {
    if (Exponent < 0) {
        *Out++ = '0';
        *Out++ = '.';
        Out = Zeros(Out, -Exponent - 1);
        return Copy(Out, Digits, Count);
    }
    const int IntegerDigits = Exponent + 1;
    if (IntegerDigits >= Count) {
        Out = Copy(Out, Digits, Count);
        return Zeros(Out, IntegerDigits - Count);
    }
    Out = Copy(Out, Digits, IntegerDigits);
    *Out++ = '.';
    return Copy(Out, Digits + IntegerDigits, Count - IntegerDigits);
}

enum class Notation { NumberText, Positional };

template <typename Float>
std::size_t WriteNumber(Float Value, char* Buffer, Notation Form) {
    char* Out = Buffer;
    if (std::isnan(Value)) {
        std::memcpy(Out, "NAN", 3);
        return 3;
    }
    if (std::signbit(Value) && Value != 0) *Out++ = '-';
    if (std::isinf(Value)) {
        std::memcpy(Out, "INF", 3);
        return static_cast<std::size_t>(Out + 3 - Buffer);
    }
    if (Value == 0) {
        *Out++ = '0';
        return static_cast<std::size_t>(Out - Buffer);
    }

    const Rounded R = RoundDecimal(std::fabs(Value));
    char Digits[2 * Block] = {};
    const int Count = SignificantDigits(R.Digits, Digits);
    if (Form == Notation::NumberText && (R.Exponent < -4 || R.Exponent >= 15))
        Out = WriteExponentForm(Out, Digits + 1, Count, R.Exponent);
    else
        Out = WritePositional(Out, Digits + 1, Count, R.Exponent);
    return static_cast<std::size_t>(Out - Buffer);
}

// ---------------------------------------------------------------------------------------------
// Text to float

constexpr int MantissaDigitsMax = 19; // every 19-digit integer fits in 64 bits
constexpr long long ExponentCap = 1'000'000'000'000LL;

// The accepted form taken apart: the value is Mantissa * 10^Exponent when no non-zero digit
// beyond the first 19 significant ones was dropped.
struct ScannedNumber {
    bool Negative = false;
    std::uint64_t Mantissa = 0;
    int MantissaDigits = 0;
    long long Exponent = 0;
    bool Exact = true;
    std::string_view Unsigned; // digits, point and exponent part, for the library conversion
};

bool IsDigit(char C) { return C >= '0' && C <= '9'; }

// How many of eight characters, the first in the lowest byte, are digits before the first that
// is not. The carry out of a byte from 0xFA up, which is no digit, only reaches the bytes after.
int LeadingDigits(std::uint64_t Chars) {
    constexpr std::uint64_t HighNibbles = 0xF0F0F0F0F0F0F0F0ULL;
    constexpr std::uint64_t Threes = 0x3030303030303030ULL;
    const std::uint64_t Stray = ((Chars & HighNibbles) ^ Threes) |
                                (((Chars + 0x0606060606060606ULL) & HighNibbles) ^ Threes);
    return Stray == 0 ? 8 : std::countr_zero(Stray) / 8;
}

// The value of the first Count (1 to 8) of eight digit characters: shifted up, the characters
// after them drop out and zero bytes come in as leading zeros.
std::uint32_t LeadingValue(std::uint64_t Chars, int Count) {
    Chars <<= 8 * (8 - Count);
    Chars = (Chars & 0x0F0F0F0F0F0F0F0FULL) * 2561 >> 8;
    Chars = (Chars & 0x00FF00FF00FF00FFULL) * 6553601 >> 16;
    return static_cast<std::uint32_t>((Chars & 0x0000FFFF0000FFFFULL) * 42949672960001ULL >> 32);
}

// Eight characters at once, when all are digits: most numbers here carry 15 of them.
bool ReadEightDigits(const char* P, std::uint32_t& Value) {
    std::uint64_t Chars = 0;
    std::memcpy(&Chars, P, sizeof Chars);
    if (LeadingDigits(Chars) != 8) return false;
    Value = LeadingValue(Chars, 8);
    return true;
}

int DecimalLength(std::uint32_t Value) {
    int Length = 0;
    for (; Value != 0; Value /= 10) ++Length;
    return Length;
}

// A run of digits into the mantissa. Leading zeros add nothing to it; digits after the point
// lower the exponent; digits beyond the 19th significant one are dropped, and raise the
// exponent before the point.
// (Locals, not the fields: the compiler would store every step, since chars may alias them.)
const char* ScanDigits(const char* P, const char* End, bool Fraction, ScannedNumber& Out) {
    std::uint64_t Mantissa = Out.Mantissa;
    int Digits = Out.MantissaDigits;
    long long Exponent = Out.Exponent;
    bool Exact = Out.Exact;
    std::uint32_t Eight = 0;
    while (End - P >= 8 && Digits <= MantissaDigitsMax - 8 && ReadEightDigits(P, Eight)) {
        Digits = Mantissa != 0 ? Digits + 8 : DecimalLength(Eight);
        Mantissa = Mantissa * 100000000 + Eight;
        if (Fraction) Exponent -= 8;
        P += 8;
    }
    for (; P < End && IsDigit(*P); ++P) {
        const unsigned Digit = static_cast<unsigned>(*P - '0');
        if (Digits < MantissaDigitsMax) {
            Mantissa = Mantissa * 10 + Digit;
            if (Mantissa != 0) ++Digits;
            if (Fraction) --Exponent;
        } else {
            if (Digit != 0) Exact = false;
            if (!Fraction) ++Exponent;
        }
    }
    Out.Mantissa = Mantissa;
    Out.MantissaDigits = Digits;
    Out.Exponent = Exponent;
    Out.Exact = Exact;
    return P;
}

bool ScanNumber(std::string_view S, ScannedNumber& Out) {
    const char* P = S.data();
    const char* const End = P + S.size();
    while (P < End && *P == ' ') ++P;
    if (P < End && (*P == '+' || *P == '-')) Out.Negative = *P++ == '-';

    const char* const Begin = P;
    P = ScanDigits(P, End, false, Out);
    bool AnyDigit = P != Begin;
    bool Point = false;
    if (P < End && *P == '.') {
        Point = true;
        const char* const Fraction = ++P;
        P = ScanDigits(P, End, true, Out);
        AnyDigit = AnyDigit || P != Fraction;
    }
    if (!AnyDigit && !Point) return false;

    if (P < End && (*P == 'E' || *P == 'e')) {
        ++P;
        bool NegativeExponent = false;
        if (P < End && (*P == '+' || *P == '-')) NegativeExponent = *P++ == '-';
        long long Exponent = 0;
        for (; P < End && IsDigit(*P); ++P)
            if (Exponent < ExponentCap) Exponent = Exponent * 10 + (*P - '0');
        Out.Exponent += NegativeExponent ? -Exponent : Exponent;
    }
    Out.Unsigned = std::string_view(Begin, static_cast<std::size_t>(P - Begin));

    while (P < End && *P == ' ') ++P;
    return P == End;
}

// ---------------------------------------------------------------------------------------------
// Values below the smallest normal long double
//
// std::from_chars reports them as out of range and gives no value, but they are numbers that
// round to a denormal or to zero. Such a value is q * 2^-16445 with q at most 2^64, found here
// exactly with integer arithmetic.

constexpr int DenormalScale = 16445; // the smallest denormal is 2^-16445

using Limbs = std::vector<std::uint32_t>; // little-endian, no high zero limb

void Normalise(Limbs& A) {
    while (!A.empty() && A.back() == 0) A.pop_back();
}

void MultiplyAdd(Limbs& A, std::uint32_t Factor, std::uint32_t Addend) {
    std::uint64_t Carry = Addend;
    for (std::uint32_t& Limb : A) {
        const std::uint64_t Product = std::uint64_t{Limb} * Factor + Carry;
        Limb = static_cast<std::uint32_t>(Product);
        Carry = Product >> 32;
    }
    if (Carry != 0) A.push_back(static_cast<std::uint32_t>(Carry));
}

Limbs ShiftedLeft(const Limbs& A, std::size_t Bits) {
    if (A.empty()) return {};
    const std::size_t Whole = Bits / 32;
    const unsigned Part = static_cast<unsigned>(Bits % 32);
    Limbs Out(Whole, 0);
    Out.reserve(Whole + A.size() + 1);
    std::uint32_t Spill = 0;
    for (std::uint32_t Limb : A) {
        Out.push_back(Part == 0 ? Limb : (Limb << Part) | Spill);
        Spill = Part == 0 ? 0 : Limb >> (32 - Part);
    }
    if (Spill != 0) Out.push_back(Spill);
    return Out;
}

void HalveInPlace(Limbs& A) {
    for (std::size_t I = 0; I < A.size(); ++I)
        A[I] = (A[I] >> 1) | (I + 1 < A.size() ? A[I + 1] << 31 : 0);
    Normalise(A);
}

int Compare(const Limbs& A, const Limbs& B) {
    if (A.size() != B.size()) return A.size() < B.size() ? -1 : 1;
    for (std::size_t I = A.size(); I-- > 0;)
        if (A[I] != B[I]) return A[I] < B[I] ? -1 : 1;
    return 0;
}

void Subtract(Limbs& A, const Limbs& B) { // A >= B
    std::int64_t Borrow = 0;
    for (std::size_t I = 0; I < A.size(); ++I) {
        std::int64_t Difference = std::int64_t{A[I]} - Borrow - (I < B.size() ? B[I] : 0);
        Borrow = Difference < 0 ? 1 : 0;
        A[I] = static_cast<std::uint32_t>(Difference + (Borrow << 32));
    }
    Normalise(A);
}

Limbs PowerOfFive(long long Power) {
    Limbs Out{1};
    constexpr std::uint32_t Five13 = 1220703125; // 5^13, the largest power of 5 in 32 bits
    for (; Power >= 13; Power -= 13) MultiplyAdd(Out, Five13, 0);
    for (; Power > 0; --Power) MultiplyAdd(Out, 5, 0);
    return Out;
}

// Text is the unsigned part of an accepted number whose value lies below the smallest normal
// long double.
bool ConvertTiny(std::string_view Text, long double& Value) {
    Limbs Digits;
    long long Power = 0;       // value = Digits * 10^Power
    long long Significant = 0; // digits of Digits
    bool Point = false;
    std::uint32_t Chunk = 0; // nine digits at a time
    std::uint32_t ChunkScale = 1;
    std::size_t I = 0;
    for (; I < Text.size() && (IsDigit(Text[I]) || Text[I] == '.'); ++I) {
        if (Text[I] == '.') {
            Point = true;
            continue;
        }
        if (Point) --Power;
        if (Significant == 0 && Text[I] == '0') continue;
        ++Significant;
        Chunk = Chunk * 10 + static_cast<std::uint32_t>(Text[I] - '0');
        ChunkScale *= 10;
        if (ChunkScale == 1000000000) {
            MultiplyAdd(Digits, ChunkScale, Chunk);
            Chunk = 0;
            ChunkScale = 1;
        }
    }
    MultiplyAdd(Digits, ChunkScale, Chunk);
    if (I < Text.size()) {
        ++I; // "E" or "e"
        bool Negative = false;
        if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) Negative = Text[I++] == '-';
        long long Exponent = 0;
        for (; I < Text.size(); ++I)
            if (Exponent < ExponentCap) Exponent = Exponent * 10 + (Text[I] - '0');
        Power += Negative ? -Exponent : Exponent;
    }

    // Below 1E-4951 lies below half the smallest denormal (about 3.65E-4951).
    if (Significant == 0 || Significant - 1 + Power < -4951) {
        Value = 0.0L;
        return true;
    }
    if (Power >= 0) return false; // not tiny after all

    // q = round(Digits * 10^Power * 2^16445) = round(Digits * 2^(16445 + Power) / 5^-Power)
    const long long Shift = DenormalScale + Power;
    Limbs Remainder = Shift > 0 ? ShiftedLeft(Digits, static_cast<std::size_t>(Shift)) : Digits;
    Limbs Divisor = PowerOfFive(-Power);
    if (Shift < 0) Divisor = ShiftedLeft(Divisor, static_cast<std::size_t>(-Shift));
    if (Compare(Remainder, ShiftedLeft(Divisor, 64)) >= 0) return false; // not tiny after all

    std::uint64_t Quotient = 0;
    Limbs Part = ShiftedLeft(Divisor, 63);
    for (int Bit = 63; Bit >= 0; --Bit) {
        if (Compare(Remainder, Part) >= 0) {
            Subtract(Remainder, Part);
            Quotient |= std::uint64_t{1} << Bit;
        }
        HalveInPlace(Part);
    }
    const int Half = Compare(ShiftedLeft(Remainder, 1), Divisor);
    long double Scaled = static_cast<long double>(Quotient);
    if (Half > 0 || (Half == 0 && (Quotient & 1) != 0)) Scaled += 1.0L; // exact: 2^64 at most
    Value = std::ldexp(Scaled, -DenormalScale);
    return true;
}

bool ConvertSlow(const ScannedNumber& Number, long double& Value) {
    const KeepFloatFlags Keep;
    const char* First = Number.Unsigned.data();
    const char* Last = First + Number.Unsigned.size();
    const std::from_chars_result Result = std::from_chars(First, Last, Value);
    if (Result.ec == std::errc()) return true;
    if (Result.ec != std::errc::result_out_of_range) return false;
    // Out of range either way: too large is refused, too small rounds to a denormal or 0.
    if (Number.Exponent + Number.MantissaDigits - 1 > 0) return false;
    return ConvertTiny(Number.Unsigned, Value);
}

[[noreturn]] void RefuseText(std::string_view S, const char* What) {
    throw EConvertError("'" + std::string(S) + "' is not a valid " + What + " value");
}

// Where rounding to double reaches infinity: halfway between DBL_MAX and 2^1024, which rounds
// up because DBL_MAX's last significand bit is odd.
constexpr long double DoubleOverflow = 0x1.fffffffffffff8p1023L;

// Any accepted text, read by the scanner above: the way for what the one-pass reader below
// declines. It writes Value only when it accepts the text.
[[gnu::noinline]] bool ReadAnyNumber(std::string_view S, long double& Value) {
    ScannedNumber Number;
    if (!ScanNumber(S, Number)) return false;
    long double Magnitude = 0.0L;
    if (Number.Mantissa != 0 && !ConvertSlow(Number, Magnitude)) return false;
    Value = Number.Negative ? -Magnitude : Magnitude;
    return true;
}

// ---------------------------------------------------------------------------------------------
// The common texts, read in one pass
//
// The engine reads back, about ten times a point, what FloatToText wrote: up to 15 significant
// digits, positional or with an exponent. Such a text is checked and its digits gathered in one
// pass, then rounded with integers only, by a product against a table of powers of ten (for
// StrToDouble mostly a single 64-bit one): no floating-point operation, so no status flag to
// save and restore. Everything else (more than 19 significant digits, exponents beyond the
// table, refused texts, a rounding in doubt) goes to the scanner above, which reads the text
// again from the start.
//
// No value passes through the x87 unit either: storing an 80-bit value and loading it back
// costs about 20 cycles here, more than all the digits. StrToDouble puts its double together
// from the bits, TryStrToFloat its long double in place.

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

// Generated exactly with big integers: 10^Power itself for Power >= 0, and for Power < 0 the
// quotient 2^1312 / 10^-Power, each got from the previous by one division by 10, since
// floor(floor(x / a) / b) = floor(x / (a * b)). The top 128 bits of either are the entry.
constexpr std::array<WidePower, WidePowMax - WidePowMin + 1> MakeWidePowers() {
    constexpr int LimbCount = 42; // 1344 bits: 10^310 has 1030, 2^1312 / 10^350 keeps 150
    constexpr int QuotientScale = 1312;
    using Big = std::array<std::uint32_t, LimbCount>;
    const auto Bits64 = [](const Big& N, int From) { // bits From to From + 63, From >= 0
        Wide Span = 0;
        for (int I = From / 32 + 2; I >= From / 32; --I)
            Span = Span << 32 | (I < LimbCount ? N[I] : 0);
        return static_cast<std::uint64_t>(Span >> (From % 32));
    };
    const auto TopBits = [&](const Big& N, int Scale) {
        int Top = LimbCount - 1;
        while (N[Top] == 0) --Top;
        const int Lowest = 32 * Top + std::bit_width(N[Top]) - 128;
        if (Lowest < 0) { // below 2^128: exact, shifted up
            Wide Bits = 0;
            for (int I = Top; I >= 0; --I) Bits = Bits << 32 | N[I];
            Bits <<= -Lowest;
            return WidePower{static_cast<std::uint64_t>(Bits >> 64),
                             static_cast<std::uint64_t>(Bits), Lowest - Scale};
        }
        return WidePower{Bits64(N, Lowest + 64), Bits64(N, Lowest), Lowest - Scale};
    };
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

constexpr std::array<WidePower, WidePowMax - WidePowMin + 1> WidePowers = MakeWidePowers();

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

// Below 10^56 = 2^56 * 5^56 the power has at most 128 significant bits: the entry is exact.
constexpr int WideExactMax = WidePow5Max;

// A value read: Significand * 2^Binary with the top bit of Significand set, or zero.
struct Reading {
    std::uint64_t Significand = 0;
    int Binary = 0;
    bool Negative = false;
};

// Mantissa (not zero) times 10^Power, rounded to the 64 significant bits of a long double;
// false when the rounding is in doubt.
//
// The product with an exact entry is exact, and rounds to nearest, ties to the even
// significand. A truncated entry puts the product below the exact value by less than the
// normalised mantissa, under 2^64 units of its last bit, and never by nothing: if it lies at or
// above halfway, the exact value lies above, and the rounding goes up; if it lies that much or
// more below halfway, the rounding goes down. In between is doubt, about one case in 2^63, left
// to the general reader. An exact value shows as a product just below it, which rounds up.
[[gnu::always_inline]] inline bool RoundProduct(std::uint64_t Mantissa, int Power, Reading& Out) {
    const WidePower& Pow = WidePowers[static_cast<std::size_t>(Power - WidePowMin)];
    const int Leading = std::countl_zero(Mantissa);
    const std::uint64_t Normal = Mantissa << Leading;
    const Wide Low = Wide{Normal} * Pow.Low;
    const Wide High = Wide{Normal} * Pow.High + (Low >> 64); // the product: High * 2^64 + Bottom
    const auto Bottom = static_cast<std::uint64_t>(Low);
    const int Shift = static_cast<int>(~(High >> 127) & 1); // brings its top bit to bit 191
    const Wide Top = Shift != 0 ? (High << 1) | (Bottom >> 63) : High;
    auto Significand = static_cast<std::uint64_t>(Top >> 64);
    const Wide Rest = (Top << 64) | static_cast<std::uint64_t>(Bottom << Shift);
    constexpr Wide Half = Wide{1} << 127;
    bool Up = false;
    if (Power >= 0 && Power <= WideExactMax) {
        Up = Rest > Half || (Rest == Half && (Significand & 1) != 0);
    } else {
        constexpr Wide Error = Wide{1} << 65; // the bound, in units of Rest after the shift
        if (Rest < Half && Rest > Half - Error) return false;
        Up = Rest >= Half;
    }
    int Binary = Pow.Binary + 128 - Shift - Leading;
    if (Up && ++Significand == 0) {
        Significand = std::uint64_t{1} << 63;
        ++Binary;
    }
    Out.Significand = Significand;
    Out.Binary = Binary;
    return true;
}

// The long double of a reading, put together in place, not loaded into the FPU; it is always
// normal, given the table's range.
void StoreReading(const Reading& R, long double& Value) {
    if (R.Significand == 0) {
        Value = R.Negative ? -0.0L : 0.0L;
        return;
    }
    const auto Field =
        static_cast<std::uint16_t>((R.Binary + 63 + 16383) | (R.Negative ? 0x8000 : 0));
    auto* const Bytes = reinterpret_cast<unsigned char*>(&Value);
    std::memcpy(Bytes, &R.Significand, sizeof R.Significand);
    std::memcpy(Bytes + sizeof R.Significand, &Field, sizeof Field);
}

constexpr std::array<std::uint64_t, 9> SmallPow10 = {1,      10,      100,      1000,     10000,
                                                     100000, 1000000, 10000000, 100000000};

// A run of digits from P on, into Mantissa, eight characters at a time; returns its end. Near
// the end of a text of eight characters or more it reads the last eight and drops those before
// P. Beyond 19 digits Mantissa wraps around, which the caller checks.
[[gnu::always_inline]] inline const char* ReadDigits(const char* P, const char* End,
                                                     const char* Origin, std::uint64_t& Mantissa) {
    for (;;) {
        const auto Left = static_cast<std::size_t>(End - P);
        std::uint64_t Chars = 0;
        if (Left >= 8) {
            std::memcpy(&Chars, P, sizeof Chars);
        } else if (Left == 0) {
            return P;
        } else if (End - Origin >= 8) {
            std::memcpy(&Chars, End - 8, sizeof Chars);
            // Mostly digits up to the end: their value is under way before the count is known.
            const std::uint32_t ToEnd =
                LeadingValue(Chars & (~std::uint64_t{0} << 8 * (8 - Left)), 8);
            Chars >>= 8 * (8 - Left);
            const auto Count = static_cast<std::size_t>(LeadingDigits(Chars));
            if (Count == Left) {
                Mantissa = Mantissa * SmallPow10[Left] + ToEnd;
                return End;
            }
        } else {
            for (; P != End && IsDigit(*P); ++P)
                Mantissa = Mantissa * 10 + static_cast<unsigned>(*P - '0');
            return P;
        }
        // The next load must not wait for the count: the full case advances by a constant.
        const int Count = LeadingDigits(Chars);
        if (Count < 8) {
            if (Count != 0) Mantissa = Mantissa * SmallPow10[Count] + LeadingValue(Chars, Count);
            return P + Count;
        }
        Mantissa = Mantissa * 100000000 + LeadingValue(Chars, 8);
        P += 8;
    }
}

// Digits from First to Last not counting the zeros before the first other one (nor the point).
std::ptrdiff_t SignificantCount(const char* First, const char* Last) {
    std::ptrdiff_t Count = 0;
    for (; First != Last; ++First) {
        if (*First == '.') continue;
        if (Count == 0 && *First == '0') continue;
        ++Count;
    }
    return Count;
}

// An exponent is counted up to here and no further: 10 * 10^17 stays far inside 64 bits, and
// the digits after the point, which no text in memory has 10^17 of, cannot bring a power
// beyond it back into the table.
constexpr std::ptrdiff_t ExponentFar = 100'000'000'000'000'000;

// A common text taken apart: Mantissa * 10^Exponent.
struct Decimal {
    std::uint64_t Mantissa = 0;
    std::ptrdiff_t Exponent = 0;
    bool Negative = false;
};

// Takes a text apart that has at most 19 significant digits; false for any other, which is
// left to ReadAnyNumber.
[[gnu::always_inline]] inline bool ScanCommon(std::string_view S, Decimal& Out) {
    const char* const Origin = S.data();
    const char* const End = Origin + S.size();
    const char* P = Origin;
    while (P != End && *P == ' ') ++P;
    if (P != End && (*P == '+' || *P == '-')) Out.Negative = *P++ == '-';

    const char* const First = P;
    // Integer parts are short, most of one digit ("0.681638760023334"): digit by digit first.
    std::uint64_t Mantissa = 0;
    if (End - P >= 2 && IsDigit(P[0]) && P[1] == '.') {
        Mantissa = static_cast<unsigned>(*P++ - '0');
    } else {
        const char* const Short = P + std::min<std::ptrdiff_t>(End - P, 4);
        for (; P != Short && IsDigit(*P); ++P)
            Mantissa = Mantissa * 10 + static_cast<unsigned>(*P - '0');
        if (P == Short) P = ReadDigits(P, End, Origin, Mantissa);
    }
    std::ptrdiff_t Digits = P - First;
    std::ptrdiff_t Exponent = 0;
    if (P != End && *P == '.') {
        const char* const Fraction = ++P;
        P = ReadDigits(P, End, Origin, Mantissa);
        Exponent = Fraction - P;
        Digits += P - Fraction;
    } else if (Digits == 0) {
        return false;
    }
    const char* const Last = P;
    if (P != End && (*P == 'E' || *P == 'e')) {
        ++P;
        bool NegativeExponent = false;
        if (P != End && (*P == '+' || *P == '-')) NegativeExponent = *P++ == '-';
        std::ptrdiff_t Written = 0;
        for (; P != End && IsDigit(*P); ++P)
            if (Written < ExponentFar) Written = Written * 10 + (*P - '0');
        Exponent += NegativeExponent ? -Written : Written;
    }
    while (P != End && *P == ' ') ++P;
    if (P != End) return false;
    if (Digits > MantissaDigitsMax && SignificantCount(First, Last) > MantissaDigitsMax)
        return false;
    Out.Mantissa = Mantissa;
    Out.Exponent = Exponent;
    return true;
}

bool InTable(std::ptrdiff_t Power) { return Power >= WidePowMin && Power <= WidePowMax; }

// The reading of a common text; false when the text is left to ReadAnyNumber.
[[gnu::always_inline]] inline bool ReadCommon(std::string_view S, Reading& Out) {
    Decimal D;
    if (!ScanCommon(S, D)) return false;
    Out.Negative = D.Negative;
    if (D.Mantissa == 0) return true;
    return InTable(D.Exponent) && RoundProduct(D.Mantissa, static_cast<int>(D.Exponent), Out);
}

// The double of Mantissa (not zero) * 10^Power rounded to long double and then to double, from
// the upper half of the power alone; false near a midpoint between doubles, and outside the
// normal double range.
//
// That half lies below the power by less than one unit: the product, brought to 128 bits with
// its top bit set, lies below the exact value by less than 2^65 units. Rounding to long double
// moves the value by at most half its last bit, 2^63 units; the double's last bit is 2^75. So
// unless the product lies within 2^65 + 2^63 below a midpoint between doubles or 2^63 above
// it, both roundings go the way the product goes. Checked, with room to spare, on the 12 bits
// below the double's: the midpoint is 2048, the doubt from 2043 to 2049, one case in 600.
[[gnu::always_inline]] inline bool QuickDouble(std::uint64_t Mantissa, int Power, bool Negative,
                                               double& Value) {
    const WidePower& Pow = WidePowers[static_cast<std::size_t>(Power - WidePowMin)];
    const int Leading = std::countl_zero(Mantissa);
    const Wide Product = Wide{Mantissa << Leading} * Pow.High;
    // In halves: a 128-bit shift by a variable count costs a branch and a spill here.
    const auto Shift = static_cast<unsigned>(~Product >> 127); // brings its top bit to bit 127
    auto Low = static_cast<std::uint64_t>(Product);
    const std::uint64_t High =
        static_cast<std::uint64_t>(Product >> 64) << Shift | (Low >> 63 & Shift);
    Low <<= Shift;
    const auto Below = static_cast<unsigned>((High & 0x7ff) << 1 | Low >> 63);
    if (Below - 2043 <= 2049 - 2043) return false;
    const int Field = Pow.Binary + 64 - Leading - static_cast<int>(Shift) + 75 + 52 + 1023;
    if (Field < 1) return false; // below 2^-1022, before the rounding
    // The significand's leading bit adds one to the field below it; so does the carry of a
    // rounding up to 2^53, as it should.
    const std::uint64_t Magnitude =
        (static_cast<std::uint64_t>(Field - 1) << 52) + (High >> 11) + (Below >= 2050 ? 1 : 0);
    if (Magnitude >= 0x7ff0000000000000ULL) return false;
    const std::uint64_t Bits = std::uint64_t{Negative} << 63 | Magnitude;
    std::memcpy(&Value, &Bits, sizeof Value);
    return true;
}

// The double of a reading, rounded once more, from its 64 significant bits to 53 (ties to
// even): the engine holds the long double's value. False outside the normal double range,
// where the hardware does the second rounding, onto the coarser grid of the denormals.
[[gnu::always_inline]] inline bool DoubleOf(const Reading& R, double& Value) {
    if (R.Significand == 0) {
        Value = R.Negative ? -0.0 : 0.0;
        return true;
    }
    int Field = R.Binary + 63 + 1023; // the value lies in [2^(Field - 1023), 2^(Field - 1022))
    if (Field < 1 || Field > 2046) return false;
    std::uint64_t Significand = R.Significand >> 11;
    const std::uint64_t Dropped = R.Significand & 0x7ff;
    if ((Dropped > 0x400 || (Dropped == 0x400 && (Significand & 1) != 0)) &&
        ++Significand == std::uint64_t{1} << 53) {
        Significand >>= 1;
        if (++Field > 2046) return false;
    }
    const std::uint64_t Bits = (std::uint64_t{R.Negative} << 63) |
                               (static_cast<std::uint64_t>(Field) << 52) |
                               (Significand & ((std::uint64_t{1} << 52) - 1));
    std::memcpy(&Value, &Bits, sizeof Value);
    return true;
}

// The double of Mantissa (not zero) * 10^Power read through the long double, as the engine
// holds it, where the table settles it: false for a power beyond the table, a rounding in doubt
// and outside the normal double range.
[[gnu::always_inline]] inline bool TableDouble(std::uint64_t Mantissa, std::ptrdiff_t Power,
                                               bool Negative, double& Value) {
    if (!InTable(Power)) return false;
    const auto P = static_cast<int>(Power);
    if (QuickDouble(Mantissa, P, Negative, Value)) return true;
    Reading R;
    R.Negative = Negative;
    return RoundProduct(Mantissa, P, R) && DoubleOf(R, Value);
}

// A long double as the double the engine holds, or EOverflow.
double HeldAsDouble(long double Held) {
    if (std::fabs(Held) >= DoubleOverflow) throw EOverflow();
    return static_cast<double>(Held);
}

// Reads a text that the one-pass reader declined, or refuses it.
[[gnu::noinline]] long double ReadDeclined(std::string_view S) {
    long double Value = 0.0L;
    if (!ReadAnyNumber(S, Value)) RefuseText(S, "floating point");
    return Value;
}

} // namespace

bool TryStrToFloat(std::string_view S, long double& Value) {
    Reading R;
    if (!ReadCommon(S, R)) return ReadAnyNumber(S, Value);
    StoreReading(R, Value);
    return true;
}

long double StrToFloat(std::string_view S) {
    long double Value = 0.0L;
    if (!TryStrToFloat(S, Value)) RefuseText(S, "floating point");
    return Value;
}

long double StrToFloatDef(std::string_view S, long double Default) {
    long double Value = 0.0L;
    return TryStrToFloat(S, Value) ? Value : Default;
}

double StrToDouble(std::string_view S) {
    Decimal D;
    if (ScanCommon(S, D)) {
        // An integer, such as the constants of an expression, is exact as a long double: its
        // double is the one rounding of the conversion.
        if (D.Exponent == 0 && D.Mantissa < std::uint64_t{1} << 63) {
            const auto Whole = static_cast<double>(static_cast<std::int64_t>(D.Mantissa));
            return D.Negative ? -Whole : Whole;
        }
        if (D.Mantissa == 0) return D.Negative ? -0.0 : 0.0;
        double Value = 0;
        if (TableDouble(D.Mantissa, D.Exponent, D.Negative, Value)) return Value;
    }
    return HeldAsDouble(ReadDeclined(S));
}

bool HeldNumberText(double Value, double& Held) {
    if (!std::isfinite(Value)) return false;
    if (Value == 0) {
        Held = 0.0; // written "0", whatever its sign
        return true;
    }
    // The digits and exponent that FloatToText writes, read back as StrToDouble reads them:
    // the value of the text is Digits * 10^(Exponent - 14), whatever the notation.
    const Rounded R = RoundDecimal(std::fabs(Value));
    return TableDouble(R.Digits, R.Exponent - 14, std::signbit(Value), Held);
}

int StrToInt(std::string_view S) {
    std::size_t I = 0;
    const std::size_t N = S.size();
    while (I < N && S[I] == ' ') ++I;
    bool Negative = false;
    if (I < N && (S[I] == '+' || S[I] == '-')) Negative = S[I++] == '-';
    const std::size_t Digits = I;
    long long Magnitude = 0;
    constexpr long long Limit = 2147483648LL;
    for (; I < N && IsDigit(S[I]); ++I)
        if (Magnitude <= Limit) Magnitude = Magnitude * 10 + (S[I] - '0');
    const bool AnyDigit = I > Digits;
    while (I < N && S[I] == ' ') ++I;
    if (!AnyDigit || I != N || Magnitude > (Negative ? Limit : Limit - 1)) RefuseText(S, "integer");
    return static_cast<int>(Negative ? -Magnitude : Magnitude);
}

std::size_t FloatToText(long double Value, char* Buffer) {
    return WriteNumber(Value, Buffer, Notation::NumberText);
}

std::size_t FloatToText(double Value, char* Buffer) {
    return WriteNumber(Value, Buffer, Notation::NumberText);
}

std::string FloatToStr(long double Value) {
    char Buffer[FloatTextMax];
    return std::string(Buffer, FloatToText(Value, Buffer));
}

std::string FloatToStr(double Value) {
    char Buffer[FloatTextMax];
    return std::string(Buffer, FloatToText(Value, Buffer));
}

std::size_t FloatToPlainText(double Value, char* Buffer) {
    return WriteNumber(Value, Buffer, Notation::Positional);
}

std::string FloatToPlainStr(double Value) {
    char Buffer[PlainTextMax];
    return std::string(Buffer, FloatToPlainText(Value, Buffer));
}
