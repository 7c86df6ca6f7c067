// Number to text: the 15 rounded digits of a value, written as number text or positionally.
#include "NumberText.h"
#include "NumberTextParts.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

// The rounding takes a fast path of exact integer arithmetic for the magnitudes that results
// have, and leaves the rest (denormals, magnitudes beyond about 1E±41) to the standard
// library's correctly rounded conversion.

using namespace numbertext;

namespace {

// Powers of five up to 27, the last below 2^63.
constexpr int ExactPowMax = 27;

constexpr std::array<std::uint64_t, ExactPowMax + 1> Pow5 =
    MakePowers<std::uint64_t, ExactPowMax + 1>(5);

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

// Powers of five up to WidePow5Max, for the magnitudes below 1E-13.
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

constexpr std::uint64_t Pow10_14 = 100000000000000ULL;
constexpr std::uint64_t Pow10_15 = 1000000000000000ULL;

// Rounds Significand * 2^Binary, with the top bit of Significand set, for magnitudes from
// about 1E-41 to 1E41, where every factor fits 128 bits. Ties go to the even digit.
bool RoundFast(std::uint64_t Significand, int Binary, Rounded& Out) {
    const int Top = Binary + 63; // the magnitude lies in [2^Top, 2^(Top + 1))
    // The first power tried below lies within the tables, 10^-27 to 10^55, for Top from
    // -136, where Top * log10(2) reaches -41, to 139, where it stays below 42.
    if (Top < -137 || Top > 139) return false;
    // 14 - floor(Top * log10(2)), where 78913 / 2^18 serves for log10(2): the two floors agree
    // for every Top of the range above. The magnitude may reach the next power of ten within
    // its binade, so the power is one off at times; the loop settles it.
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

// A double is 1.f * 2^(e - 1023) with 52 fraction bits f under an 11-bit field e; its
// significand is moved up by 11 bits to set the top bit of 64, as a long double has it.
bool RoundFast(double Mag, Rounded& Out) {
    std::uint64_t Bits = 0;
    std::memcpy(&Bits, &Mag, sizeof Bits);
    const int Field = static_cast<int>(Bits >> 52) & 0x7ff;
    if (Field == 0) return false; // denormal
    const std::uint64_t Significand =
        ((Bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52)) << 11;
    return RoundFast(Significand, Field - 1023 - 52 - 11, Out);
}

// A long double holds its 64-bit significand, top bit included, and above it a 15-bit
// exponent field with the bias 16383.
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

} // namespace

Rounded numbertext::RoundDecimal(long double Mag) {
    Rounded Out{};
    return RoundFast(Mag, Out) ? Out : RoundExact(Mag);
}

Rounded numbertext::RoundDecimal(double Mag) {
    Rounded Out{};
    return RoundFast(Mag, Out) ? Out : RoundExact(Mag);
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
