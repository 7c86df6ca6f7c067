#include "EngineInternals.h"
#include "EngineSetup.h"
#include "Outcome.h"

#include <gtest/gtest.h>

namespace {

class Postfix : public ::testing::Test {
protected:
    static void SetUpTestSuite() { SetUpEngine(); }

    static std::vector<std::string> Of(const std::string& Exp) {
        TStringList Output;
        ExpToPostfix(Exp, Output);
        return Output.Lines();
    }
};

TEST_F(Postfix, FixesSignsAfterTheStartAndAfterAnOpeningBracketOnly) {
    struct Row {
        const char* Input;
        const char* Work; // the fixed-up text after implied multiplication
    };
    const Row Rows[] = {
        {"2*(1.5)+3", "2*(1.5)+3"},
        {"(-3)^2", "(0-3)^2"},
        {"-(3)^2", "0-(3)^2"},
        {"+2", "0+2"},
        {"-(-3)", "0-(0-3)"},
        {"(+2)", "(0+2)"},
        {"sin(3)2", "sin(3)*2"},
        {"2*-(3)", "2*-(3)"},
        {"max(1,-(2))", "max(1,-(2))"},
        {"2^-1", "2^-1"},
        {"(", "("},
        {"((-1)", "((0-1)"},
        {"-", "0-"},
    };
    for (const Row& R : Rows) {
        EXPECT_EQ(AddMulSign(engine::FixSigns(R.Input)), R.Work) << R.Input;
    }
    EXPECT_EQ(engine::FixSigns(""), "");
}

TEST_F(Postfix, OrdersOperandsBeforeTheirOperatorsByPriority) {
    struct Row {
        const char* Input;
        const char* Postfix;
    };
    const Row Rows[] = {
        {"2*(1.5)+3", "2 1.5 * 3 +"},
        {"(-3)^2", "0 3 - 2 ^"},
        {"-(3)^2", "0 3 2 ^ -"},
        {"+2", "0 2 +"},
        {"((2)+1)*((2)-1)", "2 1 + 2 1 - *"},
        {"sin((1))^2+cos((1))^2", "1 sin 2 ^ 1 cos 2 ^ +"},
        {"max(sin((2)),0)", "2 sin 0 max"},
        {"(7)mod3", "7 3 mod"},
        {"sin(3)2", "3 sin 2 *"},
        {"(2)>=1", "2 1 >="},
        {"2*-(3)", "2 * 3 -"},
        {"max(1,-(2))", "1 2 - max"},
        {"2^3^2", "2 3 ^ 2 ^"},
        {"-(-3)", "0 0 3 - -"},
        {"(+2)", "0 2 +"},
        {"SIN((0))", "0 SIN"},
        {"2E3", "2 3 E"},
        {"sin(0)+1", "0 sin 1 +"},
        {"sin0+1", "0 sin 1 +"},
        {"sin(1)^2", "1 sin 2 ^"},
        {"2^sin(1)", "2 1 sin ^"},
        {"(1.5)>1and(1.5)<2", "1.5 1 1.5 and > 2 <"},
        {"log(2,(8))", "2 8 log"},
        {"max(1,min(2,3))", "1 2 3 min max"},
        {"1.50+.", "1.50 . +"},
        {"(1)+1)", "1 1 +"},
        {"((1)+1", "1 1 + ("},
        {"1,2", "1 2"},
        {"1+(2,3)", "1 2 ( 3 +"},
        {"()", ""},
        {"foo", "foo"},
        {"(foo)", "foo"},
        {"1.2.3", "1.2.3"},
    };
    for (const Row& R : Rows) EXPECT_EQ(Of(R.Input), Words(R.Postfix)) << R.Input;
}

TEST_F(Postfix, FailsOnUnknownSymbolsAndEmptyTextLeavingTheOutputAlone) {
    struct Row {
        const char* Input;
        Outcome Expected;
    };
    const Row Rows[] = {
        {"2*foo", Failed("FunError", UnknownSymbol)},
        {"foo+1", Failed("FunError", UnknownSymbol)},
        {"2E-5", Failed("FunError", UnknownSymbol)},
        {"2;", Failed("FunError", IllegalCharacter)},
        {"", Failed("EStringListError")},
        {"  ", Failed("EStringListError")},
    };
    for (const Row& R : Rows) {
        TStringList Output;
        Output.Add("kept");
        EXPECT_EQ(Attempt([&] { ExpToPostfix(R.Input, Output); }), R.Expected) << R.Input;
        EXPECT_EQ(Output.Lines(), Words("kept")) << R.Input;
    }
}

} // namespace
