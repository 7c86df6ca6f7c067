#include "NumberText.h"

#include "Exceptions.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace {

// Every test runs in the "C" locale and in a German one, in which the C library writes and
// reads a decimal comma; the conversions must not notice the difference.
class NumberText : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        Saved = std::setlocale(LC_ALL, nullptr);
        if (std::setlocale(LC_ALL, GetParam()) == nullptr)
            GTEST_SKIP() << "locale " << GetParam()
                         << " is not installed here (generate it with locale-gen)";
        if (std::string(GetParam()) != "C") {
            ASSERT_STREQ(std::localeconv()->decimal_point, ",")
                << "the locale does not change the C library's separator, so the run proves "
                   "nothing";
        }
    }
    void TearDown() override { std::setlocale(LC_ALL, Saved.c_str()); }

private:
    std::string Saved;
};

INSTANTIATE_TEST_SUITE_P(Locales, NumberText, ::testing::Values("C", "de_DE.UTF-8"),
                         [](const ::testing::TestParamInfo<const char*>& Info) {
                             return std::string(Info.param) == "C" ? "C" : "German";
                         });

// ---------------------------------------------------------------------------------------------
// Reference: the C library, forced to the "C" locale, and the form assembled from its digits.

locale_t CLocale() {
    static const locale_t Handle = newlocale(LC_ALL_MASK, "C", nullptr);
    return Handle;
}

// "d.dddddddddddddde+XX": 15 significant digits, correctly rounded by the C library. A double
// widens exactly, so this serves it too.
std::string Scientific(long double X) {
    const locale_t Previous = uselocale(CLocale());
    char Text[64];
    std::snprintf(Text, sizeof Text, "%.14Le", X);
    uselocale(Previous);
    return Text;
}

// Where rounding to double reaches infinity: halfway between the largest double and 2^1024.
constexpr long double DoubleOverflowMidpoint = 0x1.fffffffffffff8p1023L;

struct Reference {
    std::string Text;  // the number text
    std::string Plain; // the positional text
    int Exponent;      // decimal exponent of the rounded value
};

Reference FromScientific(const std::string& S, bool IsZero) {
    if (IsZero) return {"0", "0", 0};
    const bool Negative = S[0] == '-';
    const std::string Body = Negative ? S.substr(1) : S;
    const std::size_t E = Body.find('e');
    std::string Digits = Body.substr(0, 1) + Body.substr(2, E - 2);
    const int Exponent = std::atoi(Body.c_str() + E + 1);
    while (Digits.size() > 1 && Digits.back() == '0') Digits.pop_back();
    const std::string Sign = Negative ? "-" : "";

    std::string Plain;
    if (Exponent < 0) {
        Plain = "0." + std::string(-Exponent - 1, '0') + Digits;
    } else {
        const std::size_t Whole = static_cast<std::size_t>(Exponent) + 1;
        std::string Padded = Digits;
        if (Padded.size() < Whole) Padded.append(Whole - Padded.size(), '0');
        Plain = Padded.substr(0, Whole);
        if (Padded.size() > Whole) Plain += "." + Padded.substr(Whole);
    }
    std::string Text = Plain;
    if (Exponent < -4 || Exponent >= 15) {
        Text = Digits.substr(0, 1);
        if (Digits.size() > 1) Text += "." + Digits.substr(1);
        Text += "E" + std::to_string(Exponent);
    }
    return {Sign + Text, Sign + Plain, Exponent};
}

template <typename Float>
Reference ReferenceFor(Float X) {
    return FromScientific(Scientific(X), X == 0);
}

long double ReadReference(const std::string& S) {
    long double Value = 0;
    std::from_chars(S.data(), S.data() + S.size(), Value);
    return Value;
}

bool SameFloat(long double A, long double B) {
    return A == B && std::signbit(A) == std::signbit(B);
}

// Reports only the first few differences of a property run.
class Mismatches {
public:
    template <typename Message>
    void Report(const Message& What) {
        if (++Count <= 10) ADD_FAILURE() << What();
    }
    int Total() const { return Count; }

private:
    int Count = 0;
};

// ---------------------------------------------------------------------------------------------
// Float to text

TEST_P(NumberText, FloatToStrOfDoubles) {
    const double Third = StrToDouble(FloatToStr(1.0 / 3)); // as the expression engine holds it
    const struct {
        double Value;
        const char* Expected;
    } Cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.0 / 3, "0.333333333333333"},
        {-2.0 / 3, "-0.666666666666667"},
        {1.0 / 3 * 3, "1"},
        {Third * 3, "0.999999999999999"},
        {0.1, "0.1"},
        {1.5, "1.5"},
        {100, "100"},
        {123456.789, "123456.789"},
        {-2.5E-7, "-2.5E-7"},
        {5E-5, "5E-5"},
        {-1E-5, "-1E-5"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.00009999999999999999, "0.0001"},
        {9.99999999999999E-5, "9.99999999999999E-5"},
        {99999.99999999999, "100000"},
        {1E14, "100000000000000"},
        {999999999999999, "999999999999999"},
        {999999999999999.4, "999999999999999"},
        {999999999999999.5, "1E15"},            // a tie, rounded to the even digit upwards
        {999999999999998.5, "999999999999998"}, // a tie, rounded to the even digit downwards
        {123456789012345.5, "123456789012346"},
        {123456789012344.5, "123456789012344"},
        {123456789012344.515625, "123456789012345"}, // just above the tie
        {1000000000000005, "1E15"},
        {1000000000000015, "1.00000000000002E15"},
        {1E15, "1E15"},
        {2E15, "2E15"},
        {123456789012345678.0, "1.23456789012346E17"},
        {1.23456789012345E20, "1.23456789012345E20"},
        {1E300, "1E300"},
        {DBL_MAX, "1.79769313486232E308"},
        {4.9E-324, "4.94065645841247E-324"},
        {-DBL_MIN, "-2.2250738585072E-308"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
    };
    for (const auto& C : Cases) EXPECT_EQ(FloatToStr(C.Value), C.Expected) << C.Expected;
}

TEST_P(NumberText, FloatToStrOfLongDoublesRoundsTheirExtraDigits) {
    volatile long double Nine = 9, Tenth = 0.1L, Three = 3;
    const struct {
        long double Value;
        const char* Expected;
    } Cases[] = {
        {-Nine / Tenth, "-90"},
        {Tenth * Three, "0.3"},
        {1 / Three, "0.333333333333333"},
        {0.1L, "0.1"},
        {12345678901234.25L, "12345678901234.2"}, // ties at the 16th digit, to even
        {12345678901234.75L, "12345678901234.8"},
        {123456789012344.5L, "123456789012344"},
        {123456789012344.5L + 0x1p-16L, "123456789012345"}, // above the tie only in long double
        {999999999999999.5L, "1E15"},
        {0.000099999999999999999L, "0.0001"},
        {1E4000L, "1E4000"},
        {-1.5E-4000L, "-1.5E-4000"},
        {LDBL_MAX, "1.18973149535723E4932"},
        {LDBL_TRUE_MIN, "3.64519953188247E-4951"},
        {-std::numeric_limits<long double>::infinity(), "-INF"},
    };
    for (const auto& C : Cases) EXPECT_EQ(FloatToStr(C.Value), C.Expected) << C.Expected;
}

TEST_P(NumberText, FloatToPlainStrNeverUsesAnExponent) {
    const struct {
        double Value;
        std::string Expected;
    } Cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {0.1, "0.1"},
        {-3, "-3"},
        {0.00004, "0.00004"},
        {-0.00000025, "-0.00000025"},
        {0.00009999999999999999, "0.0001"},
        {999999999999999.5, "1000000000000000"},
        {1E15, "1000000000000000"},
        {1E20, "100000000000000000000"},
        {123456789012345678.0, "123456789012346000"},
        {5E-324, "0." + std::string(323, '0') + "494065645841247"},
        {-DBL_MAX, "-179769313486232" + std::string(294, '0')},
    };
    for (const auto& C : Cases) EXPECT_EQ(FloatToPlainStr(C.Value), C.Expected) << C.Expected;
}

// ---------------------------------------------------------------------------------------------
// Text to float

TEST_P(NumberText, StrToFloatAcceptsTheNumberForm) {
    const struct {
        const char* Text;
        long double Expected;
    } Cases[] = {
        {"3", 3},
        {" 2.5 ", 2.5},
        {"5.", 5},
        {".5", 0.5},
        {".", 0},
        {"+.E", 0},
        {"007", 7},
        {"1.50", 1.5},
        {"+1", 1},
        {"-1", -1},
        {"-0", -0.0L},
        {"1E5", 1E5},
        {"1e-5", 1E-5L},
        {"1E", 1},
        {"1E+", 1},
        {"-.5E2", -50},
        {"  -0.1e1  ", -1},
        {"0.1", 0.1L}, // extended precision, not the double 0.1
        {"4.94065645841247E-324", 4.94065645841247E-324L},
        {"1.23456789012345E-20", 1.23456789012345E-20L},
        {"123456789012345678901234567890", 123456789012345678901234567890.0L},
        {"0.00000000000000000000000000000000012345678901234567890123",
         0.00000000000000000000000000000000012345678901234567890123L},
        {"1E4932", 1E4932L}, // the largest long double is about 1.19E4932
        {"1.18973149535723176502e4932", LDBL_MAX},
        {"0E99999999999999999999", 0},
        {"5E-18446744073709551615", 0}, // 2^64 - 1: no wrapping round to -1
        {"1E-5000", 0},                 // underflow is no error
        {"1E-4950", 1E-4950L},
        {"3.6E-4951", LDBL_TRUE_MIN},
        {"1.8E-4951", 0},
        {"-1.9E-4951", -LDBL_TRUE_MIN},
        {"3.36210314311209350616e-4932", LDBL_MIN}, // below the normal range, rounds into it
        {"3.362103143112093506e-4932", std::nextafter(LDBL_MIN, 0.0L)},
    };
    for (const auto& C : Cases) {
        long double Value = -7;
        EXPECT_TRUE(TryStrToFloat(C.Text, Value)) << C.Text;
        EXPECT_TRUE(SameFloat(Value, C.Expected)) << C.Text << " gave " << Value;
        EXPECT_TRUE(SameFloat(StrToFloatDef(C.Text, -7), C.Expected)) << C.Text;
        EXPECT_TRUE(SameFloat(StrToFloat(C.Text), C.Expected)) << C.Text;
    }
}

TEST_P(NumberText, StrToFloatRefusesEverythingElse) {
    const std::string_view Cases[] = {
        "",
        " ",
        "-",
        "+",
        "e",
        "E5",
        ".E5x",
        "1.2.3",
        "1..2",
        "abc",
        "1 2",
        "1 E5",
        "--1",
        "+-1",
        "1,5",
        "0x10",
        "inf",
        "nan",
        "1E5.5",
        "1E5E5",
        "1E--5",
        "1e+-5",
        "\t1",
        "1\t",
        "1\n",
        "NONE",
        "1\xc2\xb2",
        std::string_view("1\0", 2),
        "1E4933",
        "-1.18973149535723176508e4932",
        "1E99999999999999999999",
        "1E18446744073709551617", // 2^64 + 1
    };
    for (const std::string_view Text : Cases) {
        const std::string Shown(Text);
        long double Value = -7;
        EXPECT_FALSE(TryStrToFloat(Text, Value)) << Shown;
        EXPECT_EQ(Value, -7) << Shown;
        EXPECT_EQ(StrToFloatDef(Text, -1), -1) << Shown;
        EXPECT_EQ(StrToFloatDef(Text, -2), -2) << Shown;
        try {
            StrToFloat(Text);
            ADD_FAILURE() << Shown << ": no EConvertError";
        } catch (const EConvertError& E) {
            EXPECT_EQ(E.Message, "'" + Shown + "' is not a valid floating point value");
        }
    }
}

// An exponent is counted only so far, and the zeros after the point lower it again: a long
// fraction must not bring an exponent beyond the range back to an ordinary number.
TEST_P(NumberText, ALongFractionDoesNotBringAFarExponentBack) {
    const std::string Small = "0." + std::string(499999, '0') + "1"; // 1E-500000
    const struct {
        std::string Exponent;
        long double Expected;
    } Accepted[] = {{"E500000", 1}, {"E500005", 100000}, {"e499990", 1E-10L}};
    for (const auto& C : Accepted) {
        long double Value = -7;
        EXPECT_TRUE(TryStrToFloat(Small + C.Exponent, Value)) << C.Exponent;
        EXPECT_EQ(Value, C.Expected) << C.Exponent;
    }
    for (const std::string Exponent : {"E5000000", "E1000000000", "E50000000000000000000"}) {
        long double Value = -7;
        EXPECT_FALSE(TryStrToFloat(Small + Exponent, Value)) << Exponent;
        EXPECT_EQ(Value, -7) << Exponent;
        EXPECT_THROW(StrToDouble(Small + Exponent), EConvertError) << Exponent;
    }
}

// Texts are views into longer ones (the engine's operand stack): reading stops at the end of
// the view, whatever follows. Each is also copied to a block of its own length, where the
// address sanitiser sees a read beyond it.
TEST_P(NumberText, ReadsNoCharacterBeyondTheText) {
    const struct {
        const char* Within;
        std::size_t Length;
        long double Expected;
    } Cases[] = {
        {"9.5", 1, 9},
        {"2.5999999999", 3, 2.5L},
        {"0.5123456789", 3, 0.5L},
        {"-0.756802495307928123", 18, -0.756802495307928L},
        {"0.12345678901234567", 10, 0.12345678L},
        {"123456789012345678", 9, 123456789},
        {"12345678.9", 8, 12345678},
        {"1234567.8", 7, 1234567},
        {"1.25E5", 4, 1.25L},
        {"1.22464679914735E-16", 19, 1.22464679914735E-1L},
        {"2E15", 2, 2},
        {"5E-324", 4, 5E-3L},
        {"7 x", 2, 7},
    };
    for (const auto& C : Cases) {
        const std::string_view Text(C.Within, C.Length);
        const std::vector<char> Own(Text.begin(), Text.end());
        for (const std::string_view View : {Text, std::string_view(Own.data(), Own.size())}) {
            long double Value = -7;
            EXPECT_TRUE(TryStrToFloat(View, Value)) << C.Within << " up to " << C.Length;
            EXPECT_TRUE(SameFloat(Value, C.Expected)) << C.Within << " up to " << C.Length;
            EXPECT_EQ(StrToDouble(View), static_cast<double>(C.Expected)) << C.Within;
        }
    }
    long double Value = -7;
    EXPECT_FALSE(TryStrToFloat(std::string_view("1x", 2), Value));
    EXPECT_FALSE(TryStrToFloat(std::string_view(".5", 1).substr(1), Value)); // empty
    EXPECT_EQ(Value, -7);
}

// The whole decimal expansion of an integer-valued long double, from the C library.
std::string WholeNumber(long double X) {
    const locale_t Previous = uselocale(CLocale());
    char Text[400];
    std::snprintf(Text, sizeof Text, "%.0Lf", X);
    uselocale(Previous);
    return Text;
}

TEST_P(NumberText, StrToDoubleHoldsTheValueAsADouble) {
    // Halfway between DBL_MAX and 2^1024, and the long double just below it.
    const long double Midpoint = DoubleOverflowMidpoint;
    const std::string BelowMidpoint = WholeNumber(std::nextafter(Midpoint, 0.0L));
    const struct {
        std::string Text;
        double Expected;
    } Cases[] = {
        {"0.1", 0.1},
        {"1E-400", 0},
        {"-1E-400", -0.0},
        {"2E-324", 0},
        {"3E-324", 4.9E-324},
        {"1.7976931348623158e308", DBL_MAX},
        {BelowMidpoint, DBL_MAX},
        {"-" + BelowMidpoint, -DBL_MAX},
        // Rounded to long double, these land on a midpoint between two doubles, which then
        // rounds to the even one; rounded once, they would go to the other.
        {"9.972586581767701297", 9.9725865817677004},
        {"70.52633934087283052", 70.526339340872823},
        {"-2.816301759204479227", -2.816301759204479},
        {"2.2250738585072011E-308", 2.2250738585072009E-308}, // onto the denormal grid
        {"1E-310", 1E-310},
    };
    for (const auto& C : Cases) {
        const double Value = StrToDouble(C.Text);
        EXPECT_TRUE(Value == C.Expected && std::signbit(Value) == std::signbit(C.Expected))
            << C.Text << " gave " << Value;
    }
    for (const std::string& Text :
         {std::string("1E400"), std::string("-1E400"), std::string("1.797693134862315808e308"),
          std::string("1.7976931348623159E308"), // below 2^1024, which its double rounds to
          std::string("1.8E308"), WholeNumber(Midpoint), std::string("1E4000")})
        EXPECT_THROW(StrToDouble(Text), EOverflow) << Text;
    EXPECT_THROW(StrToDouble("1,5"), EConvertError);
}

// The exact decimal text of M * 2^-N, as digits of M * 5^N and the exponent -N.
std::string ExactBinaryFraction(std::uint64_t M, int N) {
    std::vector<std::uint32_t> Limbs{static_cast<std::uint32_t>(M % 1000000000),
                                     static_cast<std::uint32_t>(M / 1000000000 % 1000000000),
                                     static_cast<std::uint32_t>(M / 1000000000 / 1000000000)};
    for (int Left = N; Left > 0; Left -= 13) {
        std::uint64_t Factor = 1;
        for (int K = 0; K < Left && K < 13; ++K) Factor *= 5;
        std::uint64_t Carry = 0;
        for (std::uint32_t& Limb : Limbs) {
            const std::uint64_t Product = std::uint64_t{Limb} * Factor + Carry;
            Limb = static_cast<std::uint32_t>(Product % 1000000000);
            Carry = Product / 1000000000;
        }
        for (; Carry != 0; Carry /= 1000000000)
            Limbs.push_back(static_cast<std::uint32_t>(Carry % 1000000000));
    }
    while (Limbs.size() > 1 && Limbs.back() == 0) Limbs.pop_back();
    std::string Text = std::to_string(Limbs.back());
    for (std::size_t I = Limbs.size() - 1; I-- > 0;) {
        const std::string Part = std::to_string(Limbs[I]);
        Text += std::string(9 - Part.size(), '0') + Part;
    }
    return Text + "E-" + std::to_string(N);
}

// Below the normal range the precision shrinks, and rounding still goes to the nearest value,
// ties to the even one.
TEST_P(NumberText, TinyValuesRoundAtTheirOwnPrecision) {
    const struct {
        std::string Text;
        long double Multiple; // of the smallest denormal
    } Cases[] = {
        {ExactBinaryFraction(1, 16445), 1}, {ExactBinaryFraction(12345, 16445), 12345},
        {ExactBinaryFraction(1, 16446), 0}, // half the smallest denormal: a tie
        {ExactBinaryFraction(3, 16446), 2}, {ExactBinaryFraction(5, 16446), 2},
        {ExactBinaryFraction(7, 16446), 4}, {ExactBinaryFraction(1, 16447), 0},
        {ExactBinaryFraction(3, 16447), 1},
    };
    for (const auto& C : Cases) {
        long double Value = -1;
        EXPECT_TRUE(TryStrToFloat(C.Text, Value)) << C.Text.substr(0, 20);
        EXPECT_EQ(Value, C.Multiple * LDBL_TRUE_MIN) << C.Text.substr(0, 20) << "...";
    }
    // A hair above the first tie: one more digit.
    const std::string Tie = ExactBinaryFraction(1, 16446);
    long double Value = 0;
    EXPECT_TRUE(TryStrToFloat(Tie.substr(0, Tie.find('E')) + "1E-16447", Value));
    EXPECT_EQ(Value, LDBL_TRUE_MIN);
}

TEST_P(NumberText, StrToIntReadsA32BitDecimalInteger) {
    const struct {
        const char* Text;
        int Expected;
    } Accepted[] = {
        {"0", 0},
        {" 2 ", 2},
        {"-7", -7},
        {"+7", 7},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& C : Accepted) EXPECT_EQ(StrToInt(C.Text), C.Expected) << C.Text;

    for (const char* Text : {"2147483648", "-2147483649", "99999999999999999999", "1.0", "", " ",
                             "F", "-", "1 2", "\t2", "2\n", "0x10", "1E2"}) {
        try {
            StrToInt(Text);
            ADD_FAILURE() << '"' << Text << "\": no EConvertError";
        } catch (const EConvertError& E) {
            EXPECT_EQ(E.Message, "'" + std::string(Text) + "' is not a valid integer value");
        }
    }
}

// The expression engine reads the fault flags around its own arithmetic: a conversion must not
// leave a fault behind, not even one it refused or turned into an exception.
TEST_P(NumberText, LeavesNoFaultFlagBehind) {
    const struct {
        const char* What;
        void (*Run)();
    } Cases[] = {
        {"refused overflow", [] { StrToFloatDef("1E5000", 0); }},
        {"refused overflow near the top", [] { StrToFloatDef("1.18973149535723176508e4932", 0); }},
        {"underflow to zero", [] { StrToFloatDef("1E-5000", 0); }},
        {"underflow to a denormal", [] { StrToFloatDef("1E-4940", 0); }},
        {"double overflow", [] { EXPECT_THROW(StrToDouble("1E400"), EOverflow); }},
        {"double underflow", [] { StrToDouble("1E-400"); }},
        {"double overflow below 1E310", [] { EXPECT_THROW(StrToDouble("1.8E308"), EOverflow); }},
        {"denormal double", [] { StrToDouble("1E-310"); }},
        {"exponent form", [] { StrToDouble("1.22464679914735E-16"); }},
        {"largest long double", [] { FloatToStr(LDBL_MAX); }},
        {"smallest long double", [] { FloatToStr(LDBL_TRUE_MIN); }},
        {"infinity", [] { FloatToStr(std::numeric_limits<double>::infinity()); }},
        {"NaN", [] { FloatToStr(std::numeric_limits<long double>::quiet_NaN()); }},
    };
    for (const auto& C : Cases) {
        std::feclearexcept(FE_ALL_EXCEPT);
        C.Run();
        EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0) << C.What;
    }
    std::feclearexcept(FE_ALL_EXCEPT);
}

// ---------------------------------------------------------------------------------------------
// Properties against the C library

// Random bit patterns cover every exponent; the other shares are where the program's values
// lie: short decimals as typed, magnitudes of everyday results, and doubles next to a tie at
// the 16th digit, where rounding is hardest.
double RandomDouble(std::mt19937_64& Rng) {
    const auto FromText = [](const std::string& Text) {
        double Value = 0;
        std::from_chars(Text.data(), Text.data() + Text.size(), Value);
        return Value;
    };
    double Value = 0;
    switch (Rng() % 4) {
    case 0:
        do {
            const std::uint64_t Bits = Rng();
            std::memcpy(&Value, &Bits, sizeof Value);
        } while (!std::isfinite(Value));
        return Value;
    case 1:
        Value = FromText(std::to_string(Rng() % 1000000) + "e" +
                         std::to_string(static_cast<int>(Rng() % 25) - 12));
        break;
    case 2:
        Value = std::pow(10.0, std::uniform_real_distribution<double>(-16, 45)(Rng));
        break;
    default:
        Value = FromText(std::to_string(100000000000000 + Rng() % 900000000000000) + "5e" +
                         std::to_string(static_cast<int>(Rng() % 61) - 30));
        break;
    }
    return Rng() % 2 ? -Value : Value;
}

TEST_P(NumberText, FloatToTextOfAMillionDoublesMatchesTheCLibrary) {
    std::mt19937_64 Rng(20240611);
    Mismatches Text, Plain, SameAsLong, RoundTrip;
    for (int I = 0; I < 1000000; ++I) {
        const double X = RandomDouble(Rng);
        const std::string Digits = Scientific(X);
        const Reference Want = FromScientific(Digits, X == 0);
        const std::string Got = FloatToStr(X);
        if (Got != Want.Text)
            Text.Report([&] { return Digits + ": " + Got + " instead of " + Want.Text; });
        if (FloatToStr(static_cast<long double>(X)) != Got)
            SameAsLong.Report([&] { return Digits + ": the long double text differs"; });
        if (I % 8 == 0 && FloatToPlainStr(X) != Want.Plain)
            Plain.Report([&] { return Digits + ": plain " + FloatToPlainStr(X); });
        if (Want.Exponent >= -4 && Want.Exponent < 15 && Want.Plain != Want.Text)
            Plain.Report([&] { return Digits + ": plain and number text differ"; });
        long double Back = 0;
        if (!TryStrToFloat(Got, Back) || !SameFloat(Back, ReadReference(Digits)))
            RoundTrip.Report([&] { return Got + " does not read back as its 15 digits"; });
    }
    EXPECT_EQ(Text.Total(), 0);
    EXPECT_EQ(SameAsLong.Total(), 0);
    EXPECT_EQ(Plain.Total(), 0);
    EXPECT_EQ(RoundTrip.Total(), 0);
}

// The value a result held as number text reads back as, without the text: the same double as
// the text read back, bit for bit, wherever it answers; and it answers for every magnitude that
// results have in practice, declining only where the text has to be made after all.
TEST_P(NumberText, HeldNumberTextIsTheTextReadBack) {
    std::mt19937_64 Rng(314159);
    Mismatches Value, Declined;
    const auto Check = [&](double X) {
        double Held = 12345;
        const bool Answered = HeldNumberText(X, Held);
        const std::string Text = FloatToStr(X);
        double Back = 0;
        bool Reads = true;
        try {
            Back = StrToDouble(Text);
        } catch (const Exception&) {
            Reads = false;
        }
        if (Answered && (!Reads || std::memcmp(&Held, &Back, sizeof Held) != 0))
            Value.Report([&] { return Text + ": held as " + FloatToStr(Held); });
        if (!Answered && Held != 12345)
            Value.Report([&] { return Text + ": declined but changed the result"; });
        const double Mag = std::fabs(X);
        if (!Answered && (X == 0 || (Mag > 1e-300 && Mag < 1e300)))
            Declined.Report([&] { return Text + ": declined"; });
    };
    for (int I = 0; I < 1000000; ++I) Check(RandomDouble(Rng));
    const double Edges[] = {0.0,
                            -0.0,
                            1.0 / 3,
                            -2.0 / 3,
                            0.1 + 0.2,
                            1e15,
                            999999999999999.5,
                            1e-5,
                            std::numeric_limits<double>::max(),
                            -std::numeric_limits<double>::max(),
                            1.7976931348623e308,
                            std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::denorm_min(),
                            1e-310,
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
    for (const double X : Edges) Check(X);
    EXPECT_EQ(Value.Total(), 0);
    EXPECT_EQ(Declined.Total(), 0);

    // A text that is no number, or that exceeds the double range when read, is left to the
    // text itself: reading it must fail where the evaluation reads it, not here.
    double Held = 0;
    EXPECT_FALSE(HeldNumberText(std::numeric_limits<double>::infinity(), Held));
    EXPECT_FALSE(HeldNumberText(std::numeric_limits<double>::quiet_NaN(), Held));
    EXPECT_FALSE(HeldNumberText(std::numeric_limits<double>::max(), Held));
    ASSERT_TRUE(HeldNumberText(-0.0, Held));
    EXPECT_FALSE(std::signbit(Held));
    ASSERT_TRUE(HeldNumberText(0.9999999999999994, Held));
    EXPECT_EQ(Held, StrToDouble("0.999999999999999"));
}

TEST_P(NumberText, FloatToTextOfLongDoublesMatchesTheCLibrary) {
    std::mt19937_64 Rng(7);
    Mismatches Text;
    for (int I = 0; I < 200000; ++I) {
        // Any exponent, or one of the magnitudes that everyday results have.
        const int Binary =
            I % 2 ? static_cast<int>(Rng() % 32766) - 16382 : static_cast<int>(Rng() % 200) - 60;
        const long double Significand =
            std::ldexp(static_cast<long double>(Rng() | (std::uint64_t{1} << 63)), -63);
        long double X = std::ldexp(Significand, Binary);
        if (I % 100 == 0) X = std::ldexp(Significand, -16383 - static_cast<int>(Rng() % 63));
        if (Rng() % 2) X = -X;
        const std::string Want = ReferenceFor(X).Text;
        const std::string Got = FloatToStr(X);
        if (Got != Want)
            Text.Report([&] { return Scientific(X) + ": " + Got + " instead of " + Want; });
    }
    EXPECT_EQ(Text.Total(), 0);
}

// Texts of up to 25 digits, a point anywhere or none, and exponents where the conversion
// changes its method: around the exact powers of ten, up to the double range, and at both ends
// of the long double range.
std::string RandomNumberText(std::mt19937_64& Rng) {
    std::string Digits;
    const int Count = 1 + static_cast<int>(Rng() % 25);
    for (int I = 0; I < Count; ++I) Digits += static_cast<char>('0' + Rng() % 10);
    if (Rng() % 3) Digits.insert(Rng() % (Digits.size() + 1), 1, '.');
    int Exponent = 0;
    const auto Kind = Rng() % 40;
    if (Kind < 16)
        Exponent = static_cast<int>(Rng() % 81) - 40;
    else if (Kind < 26)
        Exponent = static_cast<int>(Rng() % 801) - 400;
    else if (Kind < 28)
        Exponent = -4920 - static_cast<int>(Rng() % 60);
    else if (Kind < 32)
        Exponent = 4900 + static_cast<int>(Rng() % 40);
    else
        return (Rng() % 2 ? "-" : "") + Digits;
    return (Rng() % 2 ? "-" : "") + Digits + (Rng() % 2 ? "E" : "e") + std::to_string(Exponent);
}

// TryStrToFloat of a text in the number form against the C library's reading of it, which it
// gives in Want: accepted exactly when that is finite, with the same value. True when the text
// was accepted.
bool ReadsAsTheCLibrary(const std::string& Text, Mismatches& Differences, long double& Want) {
    char* End = nullptr;
    Want = strtold_l(Text.c_str(), &End, CLocale());
    EXPECT_EQ(*End, '\0') << Text;
    long double Got = 0;
    const bool Accepted = TryStrToFloat(Text, Got);
    if (Accepted != !std::isinf(Want) || (Accepted && !SameFloat(Got, Want)))
        Differences.Report([&] { return Text + ": " + Scientific(Got) + " " + Scientific(Want); });
    return Accepted;
}

TEST_P(NumberText, TryStrToFloatMatchesTheCLibrary) {
    std::mt19937_64 Rng(99);
    Mismatches Value;
    long double Want = 0;
    for (int I = 0; I < 200000; ++I) ReadsAsTheCLibrary(RandomNumberText(Rng), Value, Want);
    EXPECT_EQ(Value.Total(), 0);
}

// The double the engine holds: the C library's long double, rounded again; or an overflow.
bool DoubleMatches(const std::string& Text, long double Want) {
    const bool Overflows = std::fabs(Want) >= DoubleOverflowMidpoint;
    try {
        const double Got = StrToDouble(Text);
        return !Overflows && SameFloat(Got, static_cast<double>(Want));
    } catch (const EOverflow&) {
        return Overflows;
    }
}

// Up to 19 significant digits, the most a 64-bit integer holds: behind up to three zeros,
// with trailing zeros at times, a point anywhere or none, and the given exponent.
std::string RandomNineteenDigitText(std::mt19937_64& Rng, int Exponent) {
    std::string Digits(Rng() % 4, '0');
    const int Count = 1 + static_cast<int>(Rng() % 19);
    Digits += static_cast<char>('1' + Rng() % 9);
    const int Zeros = Rng() % 4 == 0 ? static_cast<int>(Rng() % Count) : 0;
    for (int I = 1; I < Count; ++I)
        Digits += I < Count - Zeros ? static_cast<char>('0' + Rng() % 10) : '0';
    if (Rng() % 2) Digits.insert(Rng() % (Digits.size() + 1), 1, '.');
    return (Rng() % 2 ? "-" : "") + Digits + "E" + std::to_string(Exponent);
}

// Exponents from anywhere in the long double range and beyond, at the ends of the double
// range, and in the everyday range; then each decimal exponent from -360 to 350 in turn.
TEST_P(NumberText, NineteenDigitTextsMatchTheCLibraryAtAnyExponent) {
    std::mt19937_64 Rng(1913);
    Mismatches Long, Double;
    const auto Check = [&](const std::string& Text) {
        long double Want = 0;
        const bool Accepted = ReadsAsTheCLibrary(Text, Long, Want);
        if (Accepted && !DoubleMatches(Text, Want))
            Double.Report([&] { return Text + ": the double differs"; });
    };
    for (int I = 0; I < 200000; ++I) {
        int Exponent = 0;
        switch (Rng() % 4) {
        case 0:
            Exponent = static_cast<int>(Rng() % 9961) - 4980;
            break;
        case 1:
            Exponent = static_cast<int>(Rng() % 50) + (Rng() % 2 ? 280 : -350);
            break;
        default:
            Exponent = static_cast<int>(Rng() % 61) - 30;
            break;
        }
        Check(RandomNineteenDigitText(Rng, Exponent));
    }
    for (int Exponent = -360; Exponent <= 350; ++Exponent)
        for (int I = 0; I < 40; ++I) Check(RandomNineteenDigitText(Rng, Exponent));
    EXPECT_EQ(Long.Total(), 0);
    EXPECT_EQ(Double.Total(), 0);
}

// Decimal texts of 17 to 19 digits next to the midpoints between doubles: their long double is
// often the midpoint itself, and the double then follows from ties to even, not from the text.
TEST_P(NumberText, StrToDoubleRoundsThroughTheLongDouble) {
    std::mt19937_64 Rng(5);
    Mismatches Double;
    int TwiceRounded = 0; // where rounding once would give another double
    for (int I = 0; I < 200000; ++I) {
        // Any finite positive double below the top binade, or one from 2^-20 to 2^50.
        const std::uint64_t Bits = Rng() % 2
                                       ? Rng() % 0x7fe0000000000000ULL
                                       : (std::uint64_t{1003 + Rng() % 70} << 52) | (Rng() >> 12);
        double Low = 0;
        std::memcpy(&Low, &Bits, sizeof Low);
        const long double Midpoint =
            (static_cast<long double>(Low) + std::nextafter(Low, INFINITY)) / 2;
        const locale_t Previous = uselocale(CLocale());
        char Text[64];
        std::snprintf(Text, sizeof Text, "%.*Le", 16 + static_cast<int>(Rng() % 3), Midpoint);
        const double Once = strtod_l(Text, nullptr, CLocale());
        const long double Want = strtold_l(Text, nullptr, CLocale());
        uselocale(Previous);
        if (Once != static_cast<double>(Want)) ++TwiceRounded;
        if (!DoubleMatches(Text, Want)) Double.Report([&] { return std::string(Text); });
    }
    EXPECT_EQ(Double.Total(), 0);
    EXPECT_GT(TwiceRounded, 1000) << "the texts missed the cases they are made for";
}

// The C library's value of a text in the number form. It refuses a mantissa without digits,
// which reads as zero here.
long double ValueOfForm(const std::string& Text) {
    if (Text.find_first_of("0123456789") < Text.find_first_of("eE"))
        return strtold_l(Text.c_str(), nullptr, CLocale());
    return Text.find('-') < Text.find('.') ? -0.0L : 0.0L;
}

// Short strings built from the parts of the number form, some with a character replaced,
// inserted or dropped: accepted exactly when they match the form, written as a regular
// expression, and then read as the C library reads them. Each lies in a block of its own
// length, for the address sanitiser.
TEST_P(NumberText, AcceptsExactlyTheNumberForm) {
    const std::regex Form(R"( *[+-]?([0-9]+\.?[0-9]*|\.[0-9]*)([eE][+-]?[0-9]*)? *)");
    // With the characters just outside the digits, and bytes that carry when added to.
    const std::string Others = "0123456789.eE+- x\t,/:\xb9\xfa\xff";
    std::mt19937_64 Rng(17);
    const auto Run = [&](int Longest, char Digit) {
        std::string Digits(Rng() % (Longest + 1), Digit);
        for (char& C : Digits)
            if (Rng() % 2) C = static_cast<char>('0' + Rng() % 10);
        return Digits;
    };
    Mismatches Acceptance, Value;
    for (int I = 0; I < 100000; ++I) {
        std::string Text = std::string(Rng() % 8 == 0 ? 1 : 0, ' ');
        if (Rng() % 3 == 0) Text += Rng() % 2 ? '-' : '+';
        Text += Run(20, '0');
        if (Rng() % 2) Text += '.' + Run(20, '9');
        if (Rng() % 3 == 0) {
            Text += Rng() % 2 ? 'E' : 'e';
            if (Rng() % 2) Text += Rng() % 2 ? '-' : '+';
            Text += Run(3, '1');
        }
        if (Rng() % 8 == 0) Text += ' ';
        switch (Rng() % 4) {
        case 0:
            if (!Text.empty()) Text[Rng() % Text.size()] = Others[Rng() % Others.size()];
            break;
        case 1:
            Text.insert(Rng() % (Text.size() + 1), 1, Others[Rng() % Others.size()]);
            break;
        case 2:
            if (!Text.empty()) Text.erase(Rng() % Text.size(), 1);
            break;
        default:
            break;
        }

        const bool Matches = std::regex_match(Text, Form);
        const long double Want = Matches ? ValueOfForm(Text) : 0.0L;
        const std::vector<char> Own(Text.begin(), Text.end());
        long double Got = -7;
        const bool Accepted = TryStrToFloat(std::string_view(Own.data(), Own.size()), Got);
        if (Accepted != (Matches && !std::isinf(Want))) // beyond the range: refused
            Acceptance.Report([&] { return "'" + Text + "'"; });
        else if (Accepted && !SameFloat(Got, Want))
            Value.Report([&] { return "'" + Text + "': " + Scientific(Got); });
    }
    EXPECT_EQ(Acceptance.Total(), 0);
    EXPECT_EQ(Value.Total(), 0);
}

} // namespace
