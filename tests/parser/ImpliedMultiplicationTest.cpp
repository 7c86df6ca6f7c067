/*
 * Checks AddMulSign, which turns an expression as typed into one with a "*" between neighbouring
 * factors. It works on tokens and asks which words are functions, so the engine must be set up
 * before the first test. The tables pin both sides of the rule: where a sign is written and where
 * the text stays as it is. Text that yields no token or holds an illegal character ends in an
 * exception.
 */
#include "EngineSetup.h"
#include "Outcome.h"

#include <gtest/gtest.h>

namespace {

class ImpliedMultiplication : public ::testing::Test {
protected:
    static void SetUpTestSuite() { SetUpEngine(); }
};

TEST_F(ImpliedMultiplication, WritesOutTheSignsBetweenFactors) {
    struct Row {
        const char* Input;
        const char* Output;
    };
    // Blanks disappear even inside a number, so "2 3" becomes "23", and square and curly brackets
    // become round ones. A malformed number such as "1.2.3" is no factor and gets no sign, nor
    // does an operator word: "2mod3" stays whole.
    const Row Rows[] = {
        {"2X+3", "2*X+3"},
        {"-2X", "-2*X"},
        {"(X+1)(X-1)", "(X+1)*(X-1)"},
        {"[X+1]{X-1}", "(X+1)*(X-1)"},
        {"2[X]", "2*(X)"},
        {"(X)2", "(X)*2"},
        {"(X)X", "(X)*X"},
        {"(X)sin(X)", "(X)*sin(X)"},
        {"(X).5", "(X)*.5"},
        {"Xsin(X)", "X*sin(X)"},
        {"2sin(X)", "2*sin(X)"},
        {"2SIN(X)", "2*SIN(X)"},
        {"3sin(X)cos(X)", "3*sin(X)*cos(X)"},
        {"X^2-3X+2", "X^2-3*X+2"},
        {"max(2X,X)", "max(2*X,X)"},
        {"XX", "X*X"},
        {"X2X", "X*2*X"},
        {"3.14X", "3.14*X"},
        {"X(X+1)", "X*(X+1)"},
        {"X.", "X*."},
        {"2.X", "2.*X"},
        {"1.2.3X", "1.2.3X"},
        {"1.2.3(X)", "1.2.3(X)"},
        {"sinX", "sinX"},
        {"sin X", "sinX"},
        {"sin2", "sin2"},
        {"2mod3", "2mod3"},
        {"X mod 2", "Xmod2"},
        {"(1)mod(2)", "(1)mod(2)"},
        {"2 3", "23"},
        {"X < = 1", "X<=1"},
        {"2x", "2x"},
        {"2pi", "2pi"},
        {"x(x)", "x(x)"},
        {"EXP(X)", "EXP(X)"},
        {"MAX(X,1)", "MAX*(X,1)"},
        {"Max(X,1)", "Max(X,1)"},
        {"X", "X"},
        {"2", "2"},
        {"(X)(X)>=2", "(X)*(X)>=2"},
        {"  2 ( X )  ", "2*(X)"},
    };
    for (const Row& R : Rows) EXPECT_EQ(AddMulSign(R.Input), R.Output) << R.Input;
}

TEST_F(ImpliedMultiplication, RefusesTextsWithoutTokensAndIllegalCharacters) {
    for (const char* Empty : {"", " ", "    "}) {
        // The line list's index error, an ordinary exception and no expression error.
        EXPECT_EQ(Attempt([&] { return AddMulSign(Empty); }), Failed("EStringListError"))
            << '"' << Empty << '"';
    }
    // A tab is refused although blanks are dropped. In "[X]!" it is the "!" that fails, as the
    // brackets are accepted above.
    for (const char* Illegal : {"2，3", "2X;", "X\t+1", "[X]!"}) {
        EXPECT_EQ(Attempt([&] { return AddMulSign(Illegal); }),
                  Failed("FunError", IllegalCharacter))
            << Illegal;
    }
}

} // namespace
