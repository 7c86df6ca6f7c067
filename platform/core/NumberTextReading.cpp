// Text to number: the number form checked and read, the double that the engine holds of it,
// and the 32-bit integers.
#include "Exceptions.h"
#include "NumberText.h"
#include "NumberTextParts.h"
#include "PowersOfTen.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

// The engine reads back, about ten times a point, what FloatToText wrote: up to 15 significant
// digits, positional or with an exponent. One scanner checks the form and gathers the digits in
// one pass; a product against the table of powers of ten then rounds them with integers only
// (for StrToDouble mostly a single 64-bit one): no floating-point operation, so no status flag
// to save and restore. What the table does not settle (more than 19 significant digits, powers
// beyond it, which hold the tiny values and those beyond the range, and a rounding in doubt) the
// C library reads from the accepted text, correctly rounded.
//
// No value passes through the x87 unit either: storing an 80-bit value and loading it back
// costs about 20 cycles here, more than all the digits. StrToDouble puts its double together
// from the bits, TryStrToFloat its long double in place.

using namespace numbertext;

namespace {

// ---------------------------------------------------------------------------------------------
// The digits

bool IsDigit(char C) { return C >= '0' && C <= '9'; }

// How many of eight characters, the first in the lowest byte, are digits before the first that
// is not. A digit, 0x30 to 0x39, has the high nibble 3 and keeps it when 6 is added; every other
// byte loses it in one of the two. The carry out of a byte from 0xFA up, which is no digit, only
// reaches the bytes after.
int LeadingDigits(std::uint64_t Chars) {
    constexpr std::uint64_t HighNibbles = 0xF0F0F0F0F0F0F0F0ULL;
    constexpr std::uint64_t Threes = 0x3030303030303030ULL;
    constexpr std::uint64_t Sixes = 0x0606060606060606ULL;
    const std::uint64_t Stray =
        ((Chars & HighNibbles) ^ Threes) | (((Chars + Sixes) & HighNibbles) ^ Threes);
    return Stray == 0 ? 8 : std::countr_zero(Stray) / 8;
}

// The value of the first Count (1 to 8) of eight digit characters: shifted up, the characters
// after them drop out and zero bytes come in as leading zeros. Then neighbours are joined, in
// place, by one multiplication each: 2561 = 10 * 2^8 + 1 joins digits into pairs, 6553601 =
// 100 * 2^16 + 1 pairs into fours, 42949672960001 = 10000 * 2^32 + 1 fours into the eight.
std::uint32_t LeadingValue(std::uint64_t Chars, int Count) {
    Chars <<= 8 * (8 - Count);
    Chars = (Chars & 0x0F0F0F0F0F0F0F0FULL) * 2561 >> 8;
    Chars = (Chars & 0x00FF00FF00FF00FFULL) * 6553601 >> 16;
    return static_cast<std::uint32_t>((Chars & 0x0000FFFF0000FFFFULL) * 42949672960001ULL >> 32);
}

constexpr std::array<std::uint64_t, 9> SmallPow10 = MakePowers<std::uint64_t, 9>(10);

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
        Mantissa = Mantissa * SmallPow10[8] + LeadingValue(Chars, 8);
        P += 8;
    }
}

// ---------------------------------------------------------------------------------------------
// The number form

constexpr int MantissaDigitsMax = 19; // every 19-digit integer fits in 64 bits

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

// An accepted text taken apart. With at most 19 significant digits (Fits) its value is
// Mantissa * 10^Exponent; beyond that Mantissa means nothing, and the value is the library's.
struct Decimal {
    std::uint64_t Mantissa = 0;
    std::ptrdiff_t Exponent = 0;
    bool Negative = false;
    bool Fits = true;
    std::string_view Unsigned; // the digits, the point and the exponent part
};

// Blanks, an optional sign, digits with at most one point (at least one digit or the point), an
// optional exponent ("E" or "e", an optional sign, any number of digits) and blanks; false for
// any other text.
[[gnu::always_inline]] inline bool ScanNumber(std::string_view S, Decimal& Out) {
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
    Out.Unsigned = std::string_view(First, static_cast<std::size_t>(P - First));
    while (P != End && *P == ' ') ++P;
    if (P != End) return false;
    Out.Fits = Digits <= MantissaDigitsMax || SignificantCount(First, Last) <= MantissaDigitsMax;
    Out.Mantissa = Mantissa;
    Out.Exponent = Exponent;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Long double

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
// to the library. An exact value shows as a product just below it, which rounds up.
[[gnu::always_inline]] inline bool RoundProduct(std::uint64_t Mantissa, int Power, Reading& Out) {
    const WidePower& Pow = PowerOfTen(Power);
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
        // The truncated entry's error, under 2^64 units of the product's last bit, is under
        // 2^65 of them once shifted.
        constexpr Wide Error = Wide{1} << 65;
        if (Rest < Half && Rest > Half - Error) return false;
        Up = Rest >= Half;
    }
    // Normal * (High * 2^64 + Low), of two factors with their top bits at 63 and 127, has its
    // top bit at 190 or 191; once shifted, the significand is bits 128 to 191, so that it counts
    // units of 2^128 of the product.
    int Binary = Pow.Binary + 128 - Shift - Leading;
    if (Up && ++Significand == 0) {
        Significand = std::uint64_t{1} << 63;
        ++Binary;
    }
    Out.Significand = Significand;
    Out.Binary = Binary;
    return true;
}

// The reading of a scanned text where the table settles it; false where the library reads it.
[[gnu::always_inline]] inline bool ReadByTable(const Decimal& D, Reading& Out) {
    Out.Negative = D.Negative;
    if (!D.Fits) return false;
    if (D.Mantissa == 0) return true;
    return InTable(D.Exponent) && RoundProduct(D.Mantissa, static_cast<int>(D.Exponent), Out);
}

// The long double of a reading, put together in place, not loaded into the FPU; it is always
// normal, given the table's range. Above the 64-bit significand lie the sign bit and the 15-bit
// exponent field, with the bias 16383.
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

// The accepted texts that the table leaves: the C library reads them correctly rounded, also
// onto the denormals, and in a "C" locale object of its own, which no setting of the process
// locale changes. False beyond the range of long double.
[[gnu::noinline]] bool ReadByLibrary(const Decimal& D, long double& Value) {
    static const locale_t Classic = newlocale(LC_ALL_MASK, "C", nullptr);
    const std::string Text(D.Unsigned);
    long double Magnitude = 0;
    {
        // The library reports underflow and overflow in the flags and in errno.
        const KeepFloatFlags Keep;
        const int Errno = errno;
        Magnitude = strtold_l(Text.c_str(), nullptr, Classic);
        errno = Errno;
    }
    if (std::isinf(Magnitude)) return false;
    Value = D.Negative ? -Magnitude : Magnitude;
    return true;
}

[[noreturn]] void RefuseText(std::string_view S, const char* What) {
    throw EConvertError("'" + std::string(S) + "' is not a valid " + What + " value");
}

// ---------------------------------------------------------------------------------------------
// Double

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
    const WidePower& Pow = PowerOfTen(Power);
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
    // The value is the product times 2^(Pow.Binary + 64 - Leading - Shift): its top bit, bit
    // 127 = 75 + 52 (the 53 bits kept lie from bit 75 up), gives the double's exponent, and the
    // field adds the bias 1023.
    const int Field = Pow.Binary + 64 - Leading - static_cast<int>(Shift) + 75 + 52 + 1023;
    if (Field < 1) return false; // below 2^-1022, before the rounding
    // The significand's leading bit adds one to the field below it; so does the carry of a
    // rounding up to 2^53, as it should.
    const std::uint64_t Magnitude =
        (static_cast<std::uint64_t>(Field - 1) << 52) + (High >> 11) + (Below >= 2050 ? 1 : 0);
    if (Magnitude >= 0x7ff0000000000000ULL) return false; // the bits of the infinity
    const std::uint64_t Bits = std::uint64_t{Negative} << 63 | Magnitude;
    std::memcpy(&Value, &Bits, sizeof Value);
    return true;
}

// The double of a reading, rounded once more, from its 64 significant bits to 53 (ties to
// even): the engine holds the long double's value. False outside the normal double range
// (fields 1 to 2046 with the bias 1023), where the hardware does the second rounding, onto the
// coarser grid of the denormals.
[[gnu::always_inline]] inline bool DoubleOf(const Reading& R, double& Value) {
    int Field = R.Binary + 63 + 1023; // the value lies in [2^(Field - 1023), 2^(Field - 1022))
    if (Field < 1 || Field > 2046) return false;
    std::uint64_t Significand = R.Significand >> 11;
    const std::uint64_t Dropped = R.Significand & 0x7ff; // against 0x400, the half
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

// Where rounding to double reaches infinity: halfway between DBL_MAX and 2^1024, which rounds
// up because DBL_MAX's last significand bit is odd.
constexpr long double DoubleOverflow = 0x1.fffffffffffff8p1023L;

// What the table does not settle, read as StrToFloat reads it and held as a double.
[[gnu::noinline]] double HeldAsDouble(std::string_view S) {
    const long double Held = StrToFloat(S);
    if (std::fabs(Held) >= DoubleOverflow) throw EOverflow();
    return static_cast<double>(Held);
}

} // namespace

bool TryStrToFloat(std::string_view S, long double& Value) {
    Decimal D;
    if (!ScanNumber(S, D)) return false;
    Reading R;
    if (!ReadByTable(D, R)) return ReadByLibrary(D, Value);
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
    if (ScanNumber(S, D) && D.Fits) {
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
    return HeldAsDouble(S);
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
    constexpr long long Limit = 2147483648LL; // 2^31, the magnitude of the lowest int
    for (; I < N && IsDigit(S[I]); ++I)
        if (Magnitude <= Limit) Magnitude = Magnitude * 10 + (S[I] - '0');
    const bool AnyDigit = I > Digits;
    while (I < N && S[I] == ' ') ++I;
    if (!AnyDigit || I != N || Magnitude > (Negative ? Limit : Limit - 1)) RefuseText(S, "integer");
    return static_cast<int>(Negative ? -Magnitude : Magnitude);
}
