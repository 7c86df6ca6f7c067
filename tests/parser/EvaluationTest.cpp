#include "EngineSetup.h"
#include "MessageRecorder.h"
#include "NumberText.h"
#include "Outcome.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>

namespace {

Outcome Value(double V) { return {"value", FloatToStr(V)}; }

// The value of the expression at X, as the plotter and the value command compute it.
Outcome At(const std::string& Exp, double X) {
    return Attempt([&] { return CalcExp(ReplaceX(Exp, X)); });
}

Outcome Calc(const std::string& Exp) {
    return Attempt([&] { return CalcExp(Exp); });
}

class Evaluation : public ::testing::Test {
protected:
    static void SetUpTestSuite() { SetUpEngine(); }
};

TEST_F(Evaluation, ReplaceXPutsThePositionalValueInParentheses) {
    struct Row {
        const char* Exp;
        double X;
        const char* Text;
    };
    const Row Rows[] = {
        {"2X+3", 1.5, "2*(1.5)+3"},
        {"2X+3", 0.00004, "2*(0.00004)+3"},
        {"2X+3", 1e15, "2*(1000000000000000)+3"},
        {"X^2", -3, "(-3)^2"},
        {"-X^2", 3, "-(3)^2"},
        {"X", -0.00000025, "(-0.00000025)"},
        {"X", 0, "(0)"},
        {"X", 1.0 / 3, "(0.333333333333333)"},
        {"[X]{2}x", 2, "((2))*(2)x"},
        {"EXP(X)", 2, "E(2)P((2))"},
        {"X mod 3", 7, "(7)mod3"},
    };
    for (const Row& R : Rows) EXPECT_EQ(ReplaceX(R.Exp, R.X), R.Text) << R.Exp << " at " << R.X;
}

TEST_F(Evaluation, ComputesThroughTheLibrary) {
    struct Row {
        const char* Exp;
        double X;
        Outcome Expected;
    };
    const Row Rows[] = {
        {"2X+3", 1.5, Value(6)},
        {"X^2", -3, Value(9)},
        {"-X^2", 3, Value(-9)},
        {"log(2,X)", 8, Value(3)},
        {"max(X,2)", 1, Value(2)},
        {"min(X,2)", 1, Value(1)},
        {"X mod 3", 7, Value(1)},
        {"X\\2", 7, Value(3)},
        {"exp(X)", 0, Value(1)},
        {"SIN(X)", 0, Value(0)},
        {"2X+3", 0.00004, Value(3.00008)},
        {"2X+3", 1e15, Value(2e15)},
        {"X", 0.1, Value(0.1)},
        {"X,1", 5, Value(1)},
        {"2^3^2", 0, Value(64)},
        {"(X>1)and(X<2)", 1.5, Value(1)},
        {"(X>=1)or(X<=0)", 0, Value(1)},
        {"not(X)", 0, Value(1)},
        {"round(X)", 2.5, Value(2)},
        {"sqrt(abs(X))*ln(X+20)+max(X,2)", -4, Value(7.54517744447956)},
        {"[X+1]{X-1}", 3, Value(8)},
    };
    for (const Row& R : Rows) EXPECT_EQ(At(R.Exp, R.X), R.Expected) << R.Exp << " at " << R.X;
}

TEST_F(Evaluation, ResultsTravelAsFifteenDigitText) {
    EXPECT_EQ(CalcExp("1/3*3"), 0.999999999999999);
    EXPECT_EQ(CalcExp("(2)*(1000000000000000)+3"), 2e15);
    // A single number keeps the precision of its text.
    const std::string Long = "0.12345678901234567";
    EXPECT_EQ(CalcExp(Long), StrToDouble(Long));
    EXPECT_EQ(CalcExp("(0.12345678901234567)+0"), 0.123456789012346);
}

TEST_F(Evaluation, FailsWithTheKindThatTellsAnExpressionErrorFromAMissingPoint) {
    struct Row {
        const char* Exp;
        double X;
        Outcome Expected;
    };
    const Row Rows[] = {
        {"2x+3", 1, Failed("FunError", UnknownSymbol)},
        {"EXP(X)", 1, Failed("FunError", UnknownSymbol)},
        {"MAX(X,1)", 1, Failed("FunError", UnknownSymbol)},
        {"foo", 1, Failed("FunError", UnknownSymbol)},
        {"((X)+1", 1, Failed("FunError", UnknownSymbol)},
        {"2E3", 1, Failed("FunError", UnknownSymbol)},
        {"1.2.3", 1, Failed("FunError", UnknownSymbol)},
        {"2，3", 1, Failed("FunError", IllegalCharacter)},
        {"X#", 1, Failed("FunError", IllegalCharacter)},
        {"", 1, Failed("EStringListError")},
        {"   ", 1, Failed("EStringListError")},
        {"2*-X", 3, Failed("EConvertError")},
        {"X+", 3, Failed("EConvertError")},
        {"()", 3, Failed("EConvertError")},
        {"max(X)", 3, Failed("EConvertError")},
        {"sqrt(X)", -1, Failed("EInvalidOp")},
        {"ln(X)", 0, Failed("EZeroDivide")},
        {"1/X", 0, Failed("EZeroDivide")},
        {"X mod 0", 1, Failed("EDivByZero")},
        {"X^X", 1000, Failed("EOverflow")},
    };
    for (const Row& R : Rows) EXPECT_EQ(At(R.Exp, R.X), R.Expected) << R.Exp << " at " << R.X;
}

TEST_F(Evaluation, ANumberBeyondTheDoubleRangeIsAnOrdinaryFault) {
    EXPECT_EQ(Calc("1" + std::string(400, '0')), Failed("EOverflow"));
}

// Registries that the library's list cannot give: odd operand counts and entry points that the
// library does not export.
TStringList CustomList() {
    TStringList List;
    const char* Records[][6] = {
        {"+", "F", "2", "M001", "", "1"},    {"zero", "T", "0", "M001", "", "3"},
        {"neg", "T", "-1", "M001", "", "3"}, {"four", "T", "4", "M001", "", "3"},
        {"gone", "T", "1", "M040", "", "3"}, {"lower", "T", "1", "m019", "", "3"},
        {"root", "T", "1", "M019", "", "3"},
    };
    for (const auto& Record : Records) AddRecord(List, Record);
    return List;
}

// A curve asks for the same expression at every column, so the rewrite is kept from one call
// to the next: it must follow every change of the expression and of the registry (whose
// functions decide where a "*" goes), and a rewrite that failed must fail again.
TEST_F(Evaluation, ReplaceXFollowsTheExpressionAndTheRegistry) {
    EXPECT_EQ(ReplaceX("2X+3", 1), "2*(1)+3");
    EXPECT_EQ(ReplaceX("2X+3", -2), "2*(-2)+3");
    EXPECT_EQ(ReplaceX("X2+3", 1), "(1)*2+3");
    for (int Round = 0; Round < 2; ++Round)
        EXPECT_EQ(Attempt([] { return ReplaceX("2X#", 1); }), Failed("FunError", IllegalCharacter));
    for (int Round = 0; Round < 2; ++Round)
        EXPECT_EQ(Attempt([] { return ReplaceX(" ", 1); }).Kind, "EStringListError");
    EXPECT_EQ(ReplaceX("X2+3", 4), "(4)*2+3");

    EXPECT_EQ(ReplaceX("2zero(X)", 1), "2zero((1))");
    TStringList PlusOnly;
    AddRecord(PlusOnly, {"+", "F", "2", "M001", "", "1"});
    // Registries one after the other, most likely at the same address.
    for (const bool ZeroIsAFunction : {true, false, true}) {
        ScopedRegistry Custom(ZeroIsAFunction ? CustomList() : PlusOnly);
        EXPECT_EQ(ReplaceX("2zero(X)", 1), ZeroIsAFunction ? "2*zero((1))" : "2zero((1))");
    }
    EXPECT_EQ(ReplaceX("2zero(X)", 1), "2zero((1))");
}

// Along a curve only the value of X changes, and the values of the curve keep what they made
// of the first text of each sign of X: every point must give, and raise, what its text gives
// alone.
TEST_F(Evaluation, EveryColumnOfACurveGivesWhatItsTextGivesAlone) {
    const std::string Huge = "1" + std::string(400, '0');
    const std::string Curves[] = {
        "2X+3",
        "sin(X)^2+cos(X)",
        "X^3-3X+2",
        "sqrt(abs(X))*ln(X+20)+max(X,2)",
        "1/X",
        "-X",
        "X",
        "(X)(X)-X mod 3",
        "5",
        "ln(X)",
        "foo(X)",
        "X+1foo", // faults, then unknown names
        "max(X,X*X,X)",
        "X,X",
        "-(X)^2",
        "2^-X",
        "X^X",
        Huge + "+X", // a number beyond the double range, read at every point
        "X+" + Huge,
        "2 3X",
        "[X]{X}",
        "EXP(X)",
        "X(",
        "(+X)",
        "",
        " ",
        "X#",
    };
    const double Inf = std::numeric_limits<double>::infinity();
    const double Xs[] = {
        -10,     -5.04,   -0.5,     -0.00004, 0,   0.04, 1,
        2.5,     123.456, 1e15,     -1e-7,    7,   -0.0, 1e-300,
        -5e-324, 1e300,   -DBL_MAX, DBL_MAX,  Inf, -Inf, std::numeric_limits<double>::quiet_NaN(),
        7};
    for (const std::string& Exp : Curves) {
        CurveValues Values(Exp);
        for (const double X : Xs)
            EXPECT_EQ(Attempt([&] { return Values.At(X); }), At(Exp, X)) << Exp << " at " << X;
    }
}

// The bits of a value, or the outcome of the exception, so that values compare exactly.
Outcome Exactly(const std::function<double()>& Call) {
    try {
        return {"bits", std::to_string(std::bit_cast<std::uint64_t>(Call()))};
    } catch (...) {
        return Attempt(Call);
    }
}

// Along a curve the value of X is read as its text reads back without the text being made,
// wherever the number text allows, and a result that needs no reading as text is not read: over
// doubles of every magnitude, and next to the powers of ten and the limits of the range, it must
// be the value of the text to the last bit.
TEST_F(Evaluation, EveryValueOfXReadsAsItsText) {
    std::vector<double> Xs = {DBL_MAX, DBL_MIN, std::numeric_limits<double>::denorm_min()};
    for (int Power = -320; Power <= 308; ++Power) {
        const double Ten = std::pow(10.0, Power);
        Xs.insert(Xs.end(), {Ten, std::nextafter(Ten, 0.0), std::nextafter(Ten, DBL_MAX),
                             Ten * 0.9999999999999995, Ten * 1.0000000000000005});
    }
    std::mt19937_64 Bits(13);
    for (int I = 0; I < 20000; ++I) Xs.push_back(std::bit_cast<double>(Bits()));
    // A result that is an operand but for the sign is its own number text where the operand is.
    const std::string Tiny = "0." + std::string(320, '0') + "5";
    const std::string Long = "0.12345678901234567";
    for (const std::string& Exp :
         {std::string("X"), std::string("X*1"), std::string("abs(X)"), std::string("max(X,-X)"),
          std::string("min(X,1)+0"), "max(X," + Long + ")", "max(-X," + Tiny + ")"}) {
        CurveValues Values(Exp);
        for (const double X : Xs) {
            EXPECT_EQ(Exactly([&] { return Values.At(X); }),
                      Exactly([&] { return CalcExp(ReplaceX(Exp, X)); }))
                << Exp << " at " << X;
        }
    }
}

// What the values of a curve keep depends on the registry, whose functions decide where a "*"
// goes: they follow every change of it, also to one at the same address, and to none.
TEST_F(Evaluation, TheValuesOfACurveFollowTheRegistry) {
    CurveValues Values("2root(X)");
    EXPECT_EQ(Attempt([&] { return Values.At(4); }), Failed("FunError", UnknownSymbol));
    TStringList WithRoot, WithoutRoot;
    for (TStringList* List : {&WithRoot, &WithoutRoot}) {
        AddRecord(*List, {"-", "F", "2", "M002", "", "1"});
        AddRecord(*List, {"*", "F", "2", "M003", "", "2"});
    }
    AddRecord(WithRoot, {"root", "T", "1", "M019", "", "3"});
    // Registries one after the other, most likely at the same address.
    for (const bool RootIsAFunction : {true, false, true}) {
        ScopedRegistry Custom(RootIsAFunction ? WithRoot : WithoutRoot);
        for (const double X : {4.0, -4.0, 9.0}) {
            EXPECT_EQ(Attempt([&] { return Values.At(X); }), At("2root(X)", X)) << X;
        }
        const Outcome AtNine = RootIsAFunction ? Value(6) : Failed("FunError", UnknownSymbol);
        EXPECT_EQ(Attempt([&] { return Values.At(9); }), AtNine);
    }
    EXPECT_EQ(Attempt([&] { return Values.At(4); }), Failed("FunError", UnknownSymbol));

    TManageFun* const Saved = FunManager;
    FunManager = nullptr;
    EXPECT_EQ(Attempt([&] { return Values.At(4); }).Kind, "Exception");
    FunManager = Saved;
    EXPECT_EQ(Attempt([&] { return Values.At(4); }), Failed("FunError", UnknownSymbol));
}

// Each point runs its entry points anew: one that the library lacks fails at every point, and a
// count without slots is reported at every point.
TEST_F(Evaluation, EveryPointOfACurveLooksUpAndReportsAgain) {
    ScopedRegistry Custom(CustomList());
    CurveValues Lower("lower(X)");
    CurveValues Reported("X,zero+1");
    for (const double X : {4.0, 9.0, 0.5}) {
        EXPECT_EQ(Attempt([&] { return Lower.At(X); }),
                  Failed("Exception", "The function library has no entry point m019"));
        MessageRecorder Messages;
        EXPECT_EQ(Attempt([&] { return Reported.At(X); }), Value(X + 1));
        EXPECT_EQ(Messages.Texts(), std::vector<std::string>{TooManyOperands}) << X;
    }
}

TEST_F(Evaluation, AnOperandCountWithoutSlotsIsReportedAndPushesNothing) {
    ScopedRegistry Custom(CustomList());
    struct Row {
        const char* Exp;
        Outcome Expected;
        int Messages;
    };
    const Row Rows[] = {
        {"5,zero", Value(5), 1},
        {"5,neg", Value(5), 1},
        {"5,zero+1", Value(6), 1},
        {"zero", Failed("EConvertError"), 1},
        // The four operands are taken off the stack before the report.
        {"9,1,2,3,4,four", Value(9), 1},
        {"1,2,3,4,four", Failed("EConvertError"), 1},
        {"1,2,3,four", Failed("EConvertError"), 0},
        {"5,zero,zero", Value(5), 2},
    };
    for (const Row& R : Rows) {
        MessageRecorder Messages;
        EXPECT_EQ(Calc(R.Exp), R.Expected) << R.Exp;
        EXPECT_EQ(Messages.Texts(), std::vector<std::string>(R.Messages, TooManyOperands)) << R.Exp;
    }
}

// The message box runs an event loop, in which another evaluation may start before the first
// one goes on.
TEST_F(Evaluation, AnEvaluationInsideTheMessageLeavesTheOuterOneIntact) {
    ScopedRegistry Custom(CustomList());
    std::vector<Outcome> Inner;
    const MessageHandler Saved = SetMessageHandler([&](std::string_view) {
        Inner.push_back(Calc("root(16)+(0.5)"));
        Inner.push_back(At("X+X", 2));
    });
    EXPECT_EQ(Calc("40,zero+root(9)"), Value(43));
    SetMessageHandler(Saved);
    EXPECT_EQ(Inner, (std::vector<Outcome>{Value(4.5), Value(4)}));
}

TEST_F(Evaluation, AnEvaluationInsideTheMessageLeavesACurveIntact) {
    ScopedRegistry Custom(CustomList());
    std::vector<Outcome> Inner;
    const MessageHandler Saved = SetMessageHandler([&](std::string_view) {
        CurveValues Other("X+X");
        Inner.push_back(Attempt([&] { return Other.At(2); }));
        Inner.push_back(Calc("root(16)+(0.5)"));
    });
    CurveValues Values("X,zero+root(9)");
    EXPECT_EQ(Attempt([&] { return Values.At(40); }), Value(43));
    EXPECT_EQ(Attempt([&] { return Values.At(41); }), Value(44));
    SetMessageHandler(Saved);
    EXPECT_EQ(Inner, (std::vector<Outcome>{Value(4), Value(4.5), Value(4), Value(4.5)}));
}

TEST_F(Evaluation, AMissingEntryPointIsAnOrdinaryFault) {
    ScopedRegistry Custom(CustomList());
    EXPECT_EQ(Calc("root(4)"), Value(2));
    // The look-up distinguishes letter case; the registry does not.
    EXPECT_EQ(Calc("lower(4)"),
              Failed("Exception", "The function library has no entry point m019"));
    EXPECT_EQ(Calc("GONE(4)"), Failed("Exception", "The function library has no entry point M040"));
}

TEST_F(Evaluation, WithoutARegistryNothingIsComputed) {
    SetUpEngine();
    TManageFun* const Saved = PutRegistry(nullptr);
    EXPECT_EQ(Calc("1+1").Kind, "Exception");
    EXPECT_EQ(Attempt([] { return ReplaceX("X", 1); }).Kind, "Exception");
    PutRegistry(Saved);
}

} // namespace
