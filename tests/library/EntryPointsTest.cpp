/*
 * Calls functions of the Kelvane library by their entry-point names and checks what comes back: a
 * double, or an exception of a definite class when the computation faults. A large table covers
 * ordinary results and faults; each row goes through the fixture's Call, which picks the one- or
 * two-operand signature, and ClassOf turns the expected outcome into an exception class. Further
 * tests cover infinities and NaNs, domain edges, rounding from extended precision and the accuracy
 * of sine and cosine. The floating-point fault flags are state shared by caller and library, so
 * many checks look at them after a call.
 */
#include "FloatFaults.h"
#include "KelvaneLibrary.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace {

// The order is fixed: ClassOf and NameOf use the number of an outcome as an index into their
// arrays. ZeroDivide stands for a real division by zero, DivByZero for the integer operations M005
// and M006 when their divisor rounds to zero.
enum class Outcome { Value, InvalidOp, ZeroDivide, Overflow, DivByZero };

struct Row {
    const char* EntryPoint;
    double A;
    double B; // unused for one-operand entry points
    Outcome Expected;
    // Compared just when Expected is Value; a fault row leaves this and the tolerance at their
    // defaults.
    double Value = 0.0;
    int UlpTolerance = 0; // transcendental results may differ from the nearest double by this
};

constexpr double Pi = 3.14159265358979323846;

// The slot for Value holds typeid(void), which no thrown object has, so an exception in a row that
// expects a value fails the comparison.
const std::type_index& ClassOf(Outcome O) {
    static const std::type_index Classes[] = {typeid(void), typeid(EInvalidOp), typeid(EZeroDivide),
                                              typeid(EOverflow), typeid(EDivByZero)};
    return Classes[static_cast<int>(O)];
}

const char* NameOf(Outcome O) {
    static const char* Names[] = {"a value", "EInvalidOp", "EZeroDivide", "EOverflow",
                                  "EDivByZero"};
    return Names[static_cast<int>(O)];
}

// Names the entry points that take one operand; any other name is called with two. A new
// one-operand entry point must be added here, or Call binds it with the wrong signature.
bool IsUnary(const std::string& Name) {
    static const char* Unary[] = {"M015", "M018", "M019", "M020", "M021", "M022", "M023",
                                  "M024", "M025", "M026", "M028", "M029", "M030", "M031",
                                  "M032", "M033", "M034", "M035", "M036", "M038"};
    for (const char* U : Unary)
        if (Name == U) return true;
    return false;
}

// Counts the steps between neighbouring doubles from X to Y. Equal values, +0 and -0 included,
// give 0 and direct neighbours 1. Counting stops at 100, so 100 means that many or more; this also
// ends the loop when one side is NaN, which equals nothing.
double UlpsApart(double X, double Y) {
    if (X == Y) return 0;
    double Steps = 0;
    for (double Z = X; Z != Y && Steps < 100; ++Steps) Z = std::nextafter(Z, Y);
    return Steps;
}

// The nearest double lies slightly below one third, yet the M027 rows expect it to act as an exact
// cube root: -8 gives -2 and 8 gives 2.
const double OneThird = 1.0 / 3.0;

// Each row stands alone, so their order does not matter. Some results need tracing: M005(7.5, 2)
// rounds 7.5 to 8 and leaves 0; M005(5, 0.4) rounds the divisor to 0 and raises EDivByZero;
// M026(13.5) rounds to 14 and gives the digit 4. M004(1e308, 1e-308) is about 1e616, which fits
// extended precision but not a double, hence EOverflow.
const Row Rows[] = {
    // The first parameter is the left operand.
    {"M001", 2, 3, Outcome::Value, 5},
    {"M002", 5, 3, Outcome::Value, 2},
    {"M003", -4, 2.5, Outcome::Value, -10},
    {"M004", 1, 4, Outcome::Value, 0.25},
    {"M037", 2, 8, Outcome::Value, 3},
    {"M004", 1, 0, Outcome::ZeroDivide},
    {"M004", 0, 0, Outcome::InvalidOp},
    {"M004", 1e308, 1e-308, Outcome::Overflow},
    {"M001", 1e308, 1e308, Outcome::Overflow},
    {"M002", -1e308, 1e308, Outcome::Overflow},
    {"M003", 1e200, 1e200, Outcome::Overflow},
    {"M003", 1e-200, 1e-200, Outcome::Value, 0}, // underflow never raises
    {"M004", 1e-300, 1e100, Outcome::Value, 0},
    {"M001", 1e308, -1e308, Outcome::Value, 0},

    // Integer remainder and quotient of the rounded operands.
    {"M005", 7, 3, Outcome::Value, 1},
    {"M005", -7, 3, Outcome::Value, -1},
    {"M005", 7, -3, Outcome::Value, 1},
    {"M005", 7.5, 2, Outcome::Value, 0},
    {"M005", 2.5, 1.5, Outcome::Value, 0},
    {"M006", -7, 2, Outcome::Value, -3},
    {"M006", 7, 2, Outcome::Value, 3},
    {"M005", 5, 0.4, Outcome::DivByZero},
    {"M006", 7, 0.5, Outcome::DivByZero},
    {"M006", 7, -0.5, Outcome::DivByZero},
    {"M005", 1e19, 0, Outcome::InvalidOp}, // both are converted before the zero test
    {"M005", 0, 1e19, Outcome::InvalidOp},
    {"M005", 1e19, 3, Outcome::InvalidOp},
    {"M006", 3, -1e19, Outcome::InvalidOp},
    {"M006", -9223372036854775808.0, -1, Outcome::Value, 9223372036854775808.0},
    {"M005", -9223372036854775808.0, -1, Outcome::Value, 0},

    // Comparisons are exact; +0 and -0 are equal.
    {"M007", 0.0, -0.0, Outcome::Value, 1},
    {"M007", 0.1 + 0.2, 0.3, Outcome::Value, 0},
    {"M007", 1, 2, Outcome::Value, 0},
    {"M008", 2, 1, Outcome::Value, 1},
    {"M008", 1, 1, Outcome::Value, 0},
    {"M009", 1, 2, Outcome::Value, 1},
    {"M010", 1, 1, Outcome::Value, 1},
    {"M010", 0, 1, Outcome::Value, 0},
    {"M011", 1, 1, Outcome::Value, 1},
    {"M011", 2, 1, Outcome::Value, 0},
    {"M012", 1, 2, Outcome::Value, 1},
    {"M012", -0.0, 0.0, Outcome::Value, 0},
    {"M039", 4, 4, Outcome::Value, 1},
    {"M039", 4, 5, Outcome::Value, 0},

    // Logic.
    {"M013", -2, 0.5, Outcome::Value, 1},
    {"M013", 3, 0, Outcome::Value, 0},
    {"M013", 1e-300, 1e-300, Outcome::Value, 1}, // the extended product is not zero
    {"M014", 0, 0, Outcome::Value, 0},
    {"M014", 0, -1, Outcome::Value, 1},
    {"M015", 0, 0, Outcome::Value, 1},
    {"M015", 0.001, 0, Outcome::Value, 0},
    {"M015", -0.0, 0, Outcome::Value, 1},
    {"M016", 3, 5, Outcome::Value, 5},
    {"M016", 5, 3, Outcome::Value, 5},
    {"M017", 2, 5, Outcome::Value, 2},
    {"M017", 5, 2, Outcome::Value, 2},

    {"M018", -3, 0, Outcome::Value, 9},
    {"M018", 1e200, 0, Outcome::Overflow},
    {"M019", 2.25, 0, Outcome::Value, 1.5},
    {"M019", -1, 0, Outcome::InvalidOp},
    {"M021", -2.5, 0, Outcome::Value, 2.5},

    // Rounding ties to even, truncation toward zero.
    {"M020", 2.5, 0, Outcome::Value, 2},
    {"M020", 3.5, 0, Outcome::Value, 4},
    {"M020", -2.5, 0, Outcome::Value, -2},
    {"M020", 0.5, 0, Outcome::Value, 0},
    {"M020", 2.6, 0, Outcome::Value, 3},
    {"M036", 2.5, 0, Outcome::Value, 2},
    {"M036", -3.5, 0, Outcome::Value, -4},
    {"M038", -2.7, 0, Outcome::Value, -2},
    {"M038", 2.7, 0, Outcome::Value, 2},
    {"M020", 1e19, 0, Outcome::InvalidOp},
    {"M036", -1e19, 0, Outcome::InvalidOp},
    {"M038", 1e19, 0, Outcome::InvalidOp},
    {"M038", 9223372036854775808.0, 0, Outcome::InvalidOp},
    {"M038", -9223372036854775808.0, 0, Outcome::Value, -9223372036854775808.0},

    // Digits of the rounded value, with the sign of the value.
    {"M024", 1234, 0, Outcome::Value, 2},
    {"M025", 1234, 0, Outcome::Value, 3},
    {"M026", 1234, 0, Outcome::Value, 4},
    {"M024", -1234, 0, Outcome::Value, -2},
    {"M025", -1234, 0, Outcome::Value, -3},
    {"M026", -1234, 0, Outcome::Value, -4},
    {"M024", 56, 0, Outcome::Value, 0},
    {"M026", 12.5, 0, Outcome::Value, 2},
    {"M026", 13.5, 0, Outcome::Value, 4},
    {"M025", 1e19, 0, Outcome::InvalidOp},

    // Power, with the odd-root rule for a negative base.
    {"M027", 2, 10, Outcome::Value, 1024},
    {"M027", 2, -1, Outcome::Value, 0.5},
    {"M027", 0, 0, Outcome::Value, 1},
    {"M027", -2, 0, Outcome::Value, 1},
    {"M027", -2, 3, Outcome::Value, -8},
    {"M027", -2, 2, Outcome::Value, 4},
    {"M027", -2, -1, Outcome::Value, -0.5},
    {"M027", -8, OneThird, Outcome::Value, -2},
    {"M027", -32, 0.2, Outcome::Value, -2},
    {"M027", 8, OneThird, Outcome::Value, 2},
    {"M027", 2, 0.5, Outcome::Value, 1.4142135623730951, 1},
    {"M027", 0, 3, Outcome::Value, 0},
    {"M027", 0, -1, Outcome::ZeroDivide},
    {"M027", 0, -0.5, Outcome::ZeroDivide},
    {"M027", -4, 0.5, Outcome::InvalidOp},
    {"M027", -8, 2.0 / 3.0, Outcome::InvalidOp},
    {"M027", 10, 400, Outcome::Overflow},
    {"M027", 10, -400, Outcome::Value, 0},    // underflow never raises
    {"M027", -1, 5e-324, Outcome::InvalidOp}, // 1/b beyond the 64-bit range
    // Whole exponents from 1 on, and the edges of that road.
    {"M027", -3, 1, Outcome::Value, -3},
    {"M027", 1.5, 1, Outcome::Value, 1.5},
    {"M027", -1.5, 3, Outcome::Value, -3.375},
    {"M027", 1e300, 2, Outcome::Overflow},
    {"M027", -1e200, 3, Outcome::Overflow},
    {"M027", 1.000001, 2147483647.0, Outcome::Overflow},
    {"M027", -1, 2147483647.0, Outcome::Value, -1},
    {"M027", 0.5, 2147483648.0, Outcome::Value, 0}, // beyond the whole exponents of the road
    {"M027", 1e-200, 2, Outcome::Value, 0},         // underflow never raises

    // Trigonometry.
    {"M022", 0, 0, Outcome::Value, 1},
    {"M023", 0, 0, Outcome::Value, 0},
    {"M023", Pi / 2, 0, Outcome::Value, 1},
    {"M022", 1e19, 0, Outcome::Value, 0},
    {"M023", 1e19, 0, Outcome::Value, 0},
    {"M023", -9223372036854775808.0, 0, Outcome::Value, 0},
    {"M028", 1e19, 0, Outcome::InvalidOp},
    {"M030", -1e19, 0, Outcome::InvalidOp},
    {"M029", 1e19, 0, Outcome::InvalidOp},
    {"M028", Pi / 4, 0, Outcome::Value, 1, 1},
    {"M030", 0, 0, Outcome::Value, 0},
    {"M031", Pi / 4, 0, Outcome::Value, 1, 1},
    {"M029", 0, 0, Outcome::ZeroDivide},
    {"M031", 0, 0, Outcome::ZeroDivide},
    {"M032", 1, 0, Outcome::Value, Pi / 4},
    {"M032", -1e300, 0, Outcome::Value, -Pi / 2},
    {"M033", -1, 0, Outcome::Value, -Pi / 4},
    {"M033", 1, 0, Outcome::Value, Pi / 4},
    {"M033", 0, 0, Outcome::ZeroDivide},

    // Exponential and logarithms.
    {"M034", 0, 0, Outcome::Value, 1},
    {"M034", 709, 0, Outcome::Value, 8.218407461554972e307, 1},
    {"M034", 710, 0, Outcome::Overflow},
    {"M034", -1000, 0, Outcome::Value, 0},
    {"M034", 1e6, 0, Outcome::Overflow},
    {"M035", 1, 0, Outcome::Value, 0},
    {"M035", 0, 0, Outcome::ZeroDivide},
    {"M035", -1, 0, Outcome::InvalidOp},
    {"M037", 10, 1000, Outcome::Value, 3, 1},
    {"M037", 1, 5, Outcome::ZeroDivide},
    {"M037", 1, 1, Outcome::InvalidOp},
    {"M037", -1, 0, Outcome::ZeroDivide}, // ln b is formed first
    {"M037", 0, -1, Outcome::InvalidOp},
};

// Each test gets a library object of its own. Functions bound from it are kept in locals of the
// test body, so they are gone before the library is.
class EntryPoints : public ::testing::Test {
protected:
    KelvaneLibrary Library;

    double Call(const Row& R) const {
        // B is dropped here; rows for one operand carry a 0 to fill its place.
        if (IsUnary(R.EntryPoint)) return Library.Bind<KelvaneLibrary::Unary>(R.EntryPoint)(R.A);
        return Library.Bind<KelvaneLibrary::Binary>(R.EntryPoint)(R.A, R.B);
    }
};

TEST_F(EntryPoints, EveryRowGivesItsResultOrRaisesItsFaultClass) {
    for (const Row& R : Rows) {
        SCOPED_TRACE(::testing::Message() << R.EntryPoint << "(" << R.A << ", " << R.B << ")");
        try {
            const double Result = Call(R);
            // A value where a fault was expected ends the whole test, since the assertion is
            // fatal; a wrong exception class below is recorded and the loop goes on.
            ASSERT_EQ(R.Expected, Outcome::Value)
                << "expected " << NameOf(R.Expected) << ", got the value " << Result;
            ASSERT_TRUE(std::isfinite(Result));
            if (R.UlpTolerance == 0) {
                EXPECT_EQ(Result, R.Value);
                // EXPECT_EQ takes -0 and +0 as equal, so the sign is checked apart: a row with
                // value 0 refuses -0, as for M005(-9223372036854775808, -1).
                if (R.Value == 0) {
                    EXPECT_FALSE(std::signbit(Result) && !std::signbit(R.Value));
                }
            } else {
                EXPECT_LE(UlpsApart(Result, R.Value), R.UlpTolerance)
                    << Result << " vs " << R.Value;
            }
        } catch (const Exception& E) {
            // typeid of the reference gives the class actually thrown, so a base or derived class
            // of the expected one does not match.
            EXPECT_EQ(std::type_index(typeid(E)), ClassOf(R.Expected))
                << "raised " << typeid(E).name() << " (" << E.Message << "), expected "
                << NameOf(R.Expected);
        }
        // Runs after a value and after a fault alike: a flag still raised here could be taken for
        // a fault of a later computation.
        EXPECT_EQ(std::fetestexcept(fpu::FaultFlags), 0) << "a fault flag was left pending";
    }
}

TEST_F(EntryPoints, FaultsAreCaughtByTheirOwnClassAcrossTheLibraryBoundary) {
    const auto Divide = Library.Bind<KelvaneLibrary::Binary>("M004");
    const auto Mod = Library.Bind<KelvaneLibrary::Binary>("M005");
    EXPECT_THROW(Divide(1, 0), EZeroDivide);
    EXPECT_THROW(Divide(0, 0), EInvalidOp);
    // 1e308 / 0.1 is 1e309, above the largest double of about 1.8e308.
    EXPECT_THROW(Divide(1e308, 0.1), EOverflow);
    // The integer remainder has a class of its own for a zero divisor, unlike the real division
    // above.
    EXPECT_THROW(Mod(1, 0), EDivByZero);
    // The same fault must also be caught through the common base class, with its text intact.
    try {
        Divide(1, 0);
    } catch (const EMathError& E) {
        EXPECT_EQ(E.Message, "Floating point division by zero");
    }
}

TEST_F(EntryPoints, NoFaultStaysPendingAfterAFault) {
    const auto Divide = Library.Bind<KelvaneLibrary::Binary>("M004");
    const auto Add = Library.Bind<KelvaneLibrary::Binary>("M001");
    const auto Exp = Library.Bind<KelvaneLibrary::Unary>("M034");
    EXPECT_THROW(Divide(1, 0), EZeroDivide);
    // An ordinary sum right after a fault: what the division left behind must not make this call
    // raise.
    EXPECT_EQ(Add(1, 2), 3);
    EXPECT_THROW(Exp(710), EOverflow);
    EXPECT_EQ(Divide(1, 4), 0.25);
    EXPECT_EQ(std::fetestexcept(fpu::FaultFlags), 0);

    // A flag that the caller left raised is not blamed on the next entry point.
    volatile double Zero = 0.0;
    // volatile keeps the compiler from working out the quotient itself, so the division runs and
    // raises the flag in the caller.
    volatile double Inf = 1.0 / Zero;
    (void)Inf;
    // Confirms the precondition; without a raised flag the next call would show nothing.
    ASSERT_NE(std::fetestexcept(FE_DIVBYZERO), 0);
    EXPECT_EQ(Add(2, 2), 4);
    // Nor on a computation that faults in its turn.
    const auto Multiply = Library.Bind<KelvaneLibrary::Binary>("M003");
    (void)(1.0 / Zero);
    ASSERT_NE(std::fetestexcept(FE_DIVBYZERO), 0);
    // The product 1e600 must be reported as overflow, not as the division by zero whose flag was
    // already up.
    EXPECT_THROW(Multiply(1e300, 1e300), EOverflow);
    EXPECT_EQ(std::fetestexcept(fpu::FaultFlags), 0);
}

// Operands that are no finite number, which the engine never passes but another caller of the
// library may: a fault is raised even where the result would look like a number.
TEST_F(EntryPoints, NonFiniteOperandsRaiseTheirFaultOrGiveTheirResult) {
    constexpr double Inf = std::numeric_limits<double>::infinity();
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double SignallingNaN = std::numeric_limits<double>::signaling_NaN();
    // Like Row but without a tolerance: these results are compared exactly, and infinity and NaN
    // are allowed among them.
    struct Case {
        const char* EntryPoint;
        double A;
        double B;
        Outcome Expected;
        double Value = 0;
    };
    const Case Cases[] = {
        {"M013", Inf, 0, Outcome::InvalidOp}, // inf * 0, though its truth value is a number
        {"M003", Inf, 0, Outcome::InvalidOp},
        {"M001", Inf, -Inf, Outcome::InvalidOp},
        {"M004", Inf, Inf, Outcome::InvalidOp},
        {"M004", 1, Inf, Outcome::Value, 0},
        {"M034", -Inf, 0, Outcome::Value, 0},
        {"M032", Inf, 0, Outcome::Value, Pi / 2},
        {"M021", -Inf, 0, Outcome::Value, Inf},
        {"M001", Inf, 1, Outcome::Value, Inf},
        {"M001", NaN, 1, Outcome::Value, NaN},
        // Loading a signalling NaN is an invalid operation of its own; comparing any NaN too.
        {"M001", SignallingNaN, 1, Outcome::InvalidOp},
        {"M034", SignallingNaN, 0, Outcome::InvalidOp},
        {"M027", NaN, 2, Outcome::InvalidOp},
        {"M027", Inf, 2, Outcome::Value, Inf},
        {"M027", -Inf, 3, Outcome::Value, -Inf},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(::testing::Message() << C.EntryPoint << "(" << C.A << ", " << C.B << ")");
        const Row R{C.EntryPoint, C.A, C.B, C.Expected};
        try {
            const double Result = Call(R);
            ASSERT_EQ(C.Expected, Outcome::Value) << "got the value " << Result;
            // NaN differs from itself, so a NaN result has to be tested by isnan; infinities
            // compare as usual.
            if (std::isnan(C.Value))
                EXPECT_TRUE(std::isnan(Result));
            else
                EXPECT_EQ(Result, C.Value);
        } catch (const Exception& E) {
            EXPECT_EQ(std::type_index(typeid(E)), ClassOf(C.Expected)) << typeid(E).name();
        }
        EXPECT_EQ(std::fetestexcept(fpu::FaultFlags), 0) << "a fault flag was left pending";
    }
}

// The square root and the logarithm raise for an operand outside their domain before they
// compute: exactly at its edges, for the smallest numbers and the infinities, and without a
// flag left pending, also one that the caller left raised.
TEST_F(EntryPoints, TheRootAndTheLogarithmFaultExactlyOutsideTheirDomain) {
    constexpr double Inf = std::numeric_limits<double>::infinity();
    // The smallest positive double, 2^-1074. Its root is 2^-537, about 2.22e-162, and its
    // logarithm is -1074 * ln 2, about -744.44.
    constexpr double Denormal = std::numeric_limits<double>::denorm_min();
    struct Case {
        const char* EntryPoint;
        double X;
        Outcome Expected;
        double Value = 0;
    };
    // -0 is not below zero: the root returns it with its sign, while the logarithm treats it as
    // zero and raises EZeroDivide. The negative number closest to zero is already outside both
    // domains.
    const Case Cases[] = {
        {"M019", -Denormal, Outcome::InvalidOp},
        {"M019", -Inf, Outcome::InvalidOp},
        {"M019", -0.0, Outcome::Value, -0.0},
        {"M019", Denormal, Outcome::Value, 2.2227587494850775e-162},
        {"M019", Inf, Outcome::Value, Inf},
        {"M035", -Denormal, Outcome::InvalidOp},
        {"M035", -Inf, Outcome::InvalidOp},
        {"M035", -0.0, Outcome::ZeroDivide},
        {"M035", 0.0, Outcome::ZeroDivide},
        {"M035", Denormal, Outcome::Value, -744.44007192138122},
        {"M035", Inf, Outcome::Value, Inf},
    };
    const auto Divide = Library.Bind<KelvaneLibrary::Binary>("M004");
    for (const Case& C : Cases) {
        SCOPED_TRACE(::testing::Message() << C.EntryPoint << "(" << C.X << ")");
        const auto Entry = Library.Bind<KelvaneLibrary::Unary>(C.EntryPoint);
        volatile double Zero = 0.0;
        (void)(1.0 / Zero); // a flag the caller left raised
        try {
            const double Result = Entry(C.X);
            ASSERT_EQ(C.Expected, Outcome::Value) << "got the value " << Result;
            EXPECT_EQ(Result, C.Value);
            // Needed for the root of -0, where EXPECT_EQ alone would accept +0.
            EXPECT_EQ(std::signbit(Result), std::signbit(C.Value));
        } catch (const Exception& E) {
            EXPECT_EQ(std::type_index(typeid(E)), ClassOf(C.Expected)) << typeid(E).name();
            EXPECT_EQ(std::fetestexcept(fpu::FaultFlags), 0) << "a fault flag was left pending";
        }
        // Whatever happened before, with the caller's flag or a fault, the next call must compute
        // normally and raise nothing.
        EXPECT_EQ(Divide(1, 4), 0.25);
    }
}

TEST_F(EntryPoints, ResultsAreRoundedOnceFromExtendedPrecision) {
    // 0.1 + 0.2 in extended precision rounds to 0.30000000000000004 like double arithmetic,
    // but 1e16 + 1 - 1e16 keeps the 1 because the sum is never rounded to double.
    const auto Add = Library.Bind<KelvaneLibrary::Binary>("M001");
    const auto Divide = Library.Bind<KelvaneLibrary::Binary>("M004");
    EXPECT_EQ(Add(0.1, 0.2), 0.30000000000000004);
    EXPECT_EQ(Divide(1, 3), 1.0 / 3.0);
    // 2^53 + 1.5 is not a double; the extended sum is rounded once, to 2^53 + 2.
    EXPECT_EQ(Add(9007199254740992.0, 1.5), 9007199254740994.0);
    // (1e308 - 1e308) never leaves extended precision, so no overflow on the way.
    const auto Multiply = Library.Bind<KelvaneLibrary::Binary>("M003");
    // The exact product of the two doubles is not quite 1, since neither power of ten is exact;
    // rounded to the nearest double it is 1.0.
    EXPECT_EQ(Multiply(1e200, 1e-200), 1.0);
}

TEST_F(EntryPoints, SineAndCosineKeepExtendedAccuracyAcrossTheReductionRange) {
    // The reference is the C library's extended-precision sine and cosine, rounded to double.
    const auto Sin = Library.Bind<KelvaneLibrary::Unary>("M023");
    const auto Cos = Library.Bind<KelvaneLibrary::Unary>("M022");
    // Near multiples of pi and pi/2 the sine or the cosine is close to zero, and there a small
    // error in reducing the operand weighs most.
    std::vector<double> Operands = {
        Pi,      -Pi, Pi / 2,  3 * Pi / 2,        2 * Pi, 100 * Pi, 1e6 * Pi, 0.7853981633974483,
        1e9 - 1, 1e9, 1e9 + 1, -4.71238898038469, 1e15,   1e-300};
    // Covers about -999.9 to 1000.07 in steps of 0.1000037.
    for (int I = 1; I <= 20000; ++I) Operands.push_back(-1000.0 + I * 0.1000037);
    // The factor is a million times pi/2, so the operands climb to about 3.14e9 and stay close to
    // multiples of pi/2, where one of the two results is tiny.
    for (int I = 1; I <= 2000; ++I) Operands.push_back(I * 1570796.3267948966);
    for (const double X : Operands) {
        // Widening to long double is exact, so the reference sees the very operand that the
        // library gets.
        const auto Wide = static_cast<long double>(X);
        EXPECT_LE(UlpsApart(Sin(X), static_cast<double>(sinl(Wide))), 1) << "sin " << X;
        EXPECT_LE(UlpsApart(Cos(X), static_cast<double>(cosl(Wide))), 1) << "cos " << X;
    }
    // Near a multiple of pi the tiny result keeps its digits.
    EXPECT_EQ(Sin(Pi), 1.2246467991473532e-16);
    // The double nearest pi/2 falls short of it by about 6.12e-17, and the cosine there is just
    // that gap. A reduction with pi/2 rounded to double would give 0 and lose it.
    EXPECT_EQ(Cos(Pi / 2), 6.123233995736766e-17);
}

} // namespace
