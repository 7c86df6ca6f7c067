/*
 * Checks the conversion of an expression to postfix order. Signs are fixed first, then implied
 * multiplications are written out, the text is cut into tokens, and an operator stack puts them in
 * postfix order. SplitUnchanged is a shorter way that leaves out the rewrite, and SplitRewritten
 * is the full one; the tests compare their tokens and then the final output. The results depend on
 * the current registry, which one test replaces by its own.
 */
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
    // A leading sign gets a 0 before it, at the start or after "(", so "(-3)^2" squares the whole
    // of 0-3 while "-(3)^2" negates the square. After "*", "^" or a comma the sign is left as it
    // is.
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
    // Kept out of the table, because AddMulSign throws on a text without tokens.
    EXPECT_EQ(engine::FixSigns(""), "");
}

TEST_F(Postfix, OrdersOperandsBeforeTheirOperatorsByPriority) {
    struct Row {
        const char* Input;
        const char* Postfix;
    };
    // Equal priorities group from the left: "2^3^2" gives "2 3 ^ 2 ^", which is 8^2. In
    // "(1.5)>1and(1.5)<2" the "and" has priority 2 and the comparisons 0, so "and" takes 1 and 1.5
    // before ">" is written. Brackets need not balance: a surplus ")" vanishes and an unclosed "("
    // ends up in the output.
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

// The tokens as "text:kind", for readable failures.
std::vector<std::string> Described(const engine::TokenList& Tokens) {
    // The entry number is written as well, so two lists compare equal only if text, kind and
    // registry entry all agree.
    std::vector<std::string> Result;
    for (const auto& [Text, Kind, Entry] : Tokens)
        Result.push_back(std::string(Text) + ':' + std::to_string(static_cast<int>(Kind)) + ':' +
                         std::to_string(Entry));
    return Result;
}

// Runs only the stack step on tokens already cut, so the full way can be compared with what
// ExpToPostfix puts out.
std::vector<std::string> PostfixOf(const engine::TokenList& Tokens) {
    engine::TokenStack Operators;
    engine::TokenList Output;
    engine::ConvertTokens(Tokens, Operators, Output);
    std::vector<std::string> Lines;
    for (const engine::Token& T : Output) Lines.emplace_back(T.Text);
    return Lines;
}

// The conversion skips the second rewrite and the second tokenizing when the rewrite would give
// the signed text back; wherever it does, the result must be what the long way gives.
TEST_F(Postfix, TakesTheShortWayOnlyWhereTheRewriteLeavesTheSignedTextAlone) {
    struct Row {
        const char* Input;
        bool Short;
    };
    const Row Rows[] = {
        {"2*(1.5)+3", true},
        {"(-3)^2", true},
        {"-(3)^2", true},
        {"+(-2)", true},
        {"sin((1))^2+cos((1))^2", true},
        {"max(1,min(2,3))", true},
        {"(7)mod3", true},
        {"(2)>=1", true},
        {"1.2.3", true},
        {"2E3", true},
        {"(1)+1)", true},
        {"()", true},
        {"foo", true},
        // Each of these calls for a "*", holds a character that the rewrite changes, or has no
        // token at all.
        {"sin(3)2", false},
        {"2(3)", false},
        {"(1)(2)", false},
        {"2sin(1)", false},
        {"(2)SIN(1)", false},
        {"(-2)(1)", false},
        {"2 3", false},
        {"[1]+{2}", false},
        {"X", false},
    };
    for (const Row& R : Rows) {
        engine::TokenList Quick;
        // The return value tells whether the short way applies; Quick is compared only when it
        // does.
        EXPECT_EQ(engine::SplitUnchanged(R.Input, Quick), R.Short) << R.Input;
        std::string Signed, Work;
        engine::TokenList Long;
        engine::SplitRewritten(R.Input, Signed, Work, Long);
        if (R.Short) {
            EXPECT_EQ(Work, Signed) << R.Input;
            EXPECT_EQ(Described(Quick), Described(Long)) << R.Input;
        }
        // Checked for both kinds of row: whichever way ExpToPostfix takes, its output must equal
        // that of the full one.
        EXPECT_EQ(Of(R.Input), PostfixOf(Long)) << R.Input;
    }
    engine::TokenList None;
    EXPECT_FALSE(engine::SplitUnchanged("", None));
}

// A registry may list "," or ")" as a function; a number or ")" before one then calls for a "*".
TEST_F(Postfix, LeavesTheShortWayWhenACommaOrClosingBracketIsAFunction) {
    TStringList List;
    // With the library's registry "max(1,min(2,3))" takes the short way. Here the comma and ")"
    // are functions, so a number before either calls for a sign and the rewrite can no longer be
    // left out.
    const char* Records[][6] = {
        {"+", "F", "2", "M001", "", "1"},
        {"f", "T", "2", "M027", "", "3"},
        {",", "T", "1", "M021", "", "3"},
        {")", "T", "1", "M021", "", "3"},
    };
    for (const auto& Record : Records) AddRecord(List, Record);
    ScopedRegistry Custom(List);
    const struct {
        const char* Input;
        const char* Work;
    } Rows[] = {
        {"f(1,2)", "f(1*,2*)"},
        {"f((1),(2))", "f((1*)*,(2*)*)"},
    };
    for (const auto& R : Rows) {
        engine::TokenList Quick;
        EXPECT_FALSE(engine::SplitUnchanged(R.Input, Quick)) << R.Input;
        std::string Signed, Work;
        engine::TokenList Long;
        engine::SplitRewritten(R.Input, Signed, Work, Long);
        EXPECT_EQ(Work, R.Work) << R.Input;
        EXPECT_EQ(Of(R.Input), PostfixOf(Long)) << R.Input;
    }
}

TEST_F(Postfix, FailsOnUnknownSymbolsAndEmptyTextLeavingTheOutputAlone) {
    struct Row {
        const char* Input;
        Outcome Expected;
    };
    // "foo" alone and "2E3" convert in the table further up; an unknown symbol fails here because
    // it meets another operator. "2E-5" is such a case, cut into 2, E, - and 5.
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
        // A line put in beforehand shows that a failed conversion neither clears the output nor
        // adds to it.
        Output.Add("kept");
        EXPECT_EQ(Attempt([&] { ExpToPostfix(R.Input, Output); }), R.Expected) << R.Input;
        EXPECT_EQ(Output.Lines(), Words("kept")) << R.Input;
    }
}

} // namespace
