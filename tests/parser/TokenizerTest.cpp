/*
 * Checks the lowest layer of the parser: the character classes, the cutting of text into tokens
 * and the test for numbers. SplitExp gathers characters of a kind into tokens and refuses a byte
 * that belongs nowhere. It clears the caller's list first and fills it as it goes, so after a
 * failure the list holds the tokens found so far. IsNumber is held against TryStrToFloat, so the
 * two cannot drift apart.
 */
#include "NumberText.h"
#include "Outcome.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Tokens(const std::string& Text) {
    TStringList List;
    SplitExp(Text, List);
    return List.Lines();
}

TEST(CharacterClasses, HoldExactlyTheirCharacters) {
    const std::string Nums = ".0123456789";
    const std::string Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const std::string Operators = "()*+,-/=\\^";
    // All 256 values, because those from 128 up are negative where char is signed.
    for (int Code = 0; Code < 256; ++Code) {
        const char C = static_cast<char>(Code);
        SCOPED_TRACE(Code);
        EXPECT_EQ(IsNumChar(C), Nums.find(C) != std::string::npos);
        EXPECT_EQ(IsLetterChar(C), Letters.find(C) != std::string::npos);
        EXPECT_EQ(IsOperatorChar(C), Operators.find(C) != std::string::npos);
    }
}

TEST(SplitExp, CutsTextIntoTokens) {
    struct Row {
        const char* Text;
        const char* Tokens; // separated by blanks
    };
    // "=" joins a token ending in "<" or ">", and ">" joins only a "<"; anything else starts anew.
    // So "<>=" is one token, "=>" is two, and "<=><==" gives "<=", ">", "<=" and "=". Digits and
    // points form one token even if they make no number, as in "1..2". A blank always separates.
    const Row Rows[] = {
        {"2X+3", "2 X + 3"},
        {"sin(X)^2", "sin ( X ) ^ 2"},
        {"max(X, 2)", "max ( X , 2 )"},
        {"3.14X", "3.14 X"},
        {"1.2.3+.5", "1.2.3 + .5"},
        {"1..2 1. .", "1..2 1. ."},
        {"X>=1", "X >= 1"},
        {"X<>2", "X <> 2"},
        {"1<>=2", "1 <>= 2"},
        {"X=>1", "X = > 1"},
        {"X=<1", "X = < 1"},
        {"X<=-1", "X <= - 1"},
        {"><>>>=<<<=><", "> <> > >= < < <= > <"},
        {"<=><==", "<= > <= ="},
        {"< =", "< ="},
        {"2*-X", "2 * - X"},
        {"--X**", "- - X * *"},
        {"-5", "- 5"},
        {"1E-5", "1 E - 5"},
        {"log10", "log 10"},
        {"2sin", "2 sin"},
        {"XX", "XX"},
        {"Xsin", "Xsin"},
        {"x mod\\Y", "x mod \\ Y"},
        {"2 3", "2 3"},
        {"s in", "s in"},
        {"  2  ", "2"},
        {"<", "<"},
        {"", ""},
        {"   ", ""},
    };
    for (const Row& R : Rows) EXPECT_EQ(Tokens(R.Text), Words(R.Tokens)) << R.Text;
}

TEST(SplitExp, ReplacesWhatTheListHeld) {
    TStringList List;
    List.Add("old");
    SplitExp("1+2", List);
    EXPECT_EQ(List.Lines(), Words("1 + 2"));
    SplitExp("", List);
    EXPECT_EQ(List.Count(), 0);
}

// Every byte outside the blank, the three classes, "<" and ">" is refused where it stands:
// control characters, other punctuation (the brackets and "@" among them) and every byte of
// 128 and above, the first byte of each double-byte character included.
TEST(SplitExp, RefusesEveryOtherByteWithTheTokensBeforeItListed) {
    const std::string Legal = " .0123456789()*+,-/=\\^<>"
                              "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    for (int Code = 0; Code < 256; ++Code) {
        const char C = static_cast<char>(Code);
        if (Legal.find(C) != std::string::npos) continue;
        SCOPED_TRACE(Code);
        TStringList List;
        // C is appended as a single character, so the 0 byte is really in the text and does not
        // end it.
        const std::string Text = std::string("2+") + C + "3";
        EXPECT_EQ(Attempt([&] { SplitExp(Text, List); }), Failed("FunError", IllegalCharacter));
        EXPECT_EQ(List.Lines(), Words("2 +"));
    }
}

TEST(SplitExp, RefusesAFullWidthCommaAtItsFirstByte) {
    TStringList List;
    EXPECT_THROW(SplitExp("2，3", List), FunError);
    EXPECT_EQ(List.Lines(), Words("2"));
    // SplitExp itself refuses square brackets. The list is empty afterwards although the very
    // first byte failed, so the "2" of the call before was cleared.
    EXPECT_THROW(SplitExp("[X]", List), FunError);
    EXPECT_EQ(List.Count(), 0);
}

TEST(IsNumber, IsTrueExactlyForTextsTheNumberReaderAccepts) {
    struct Row {
        std::string Text;
        bool Number;
    };
    // On x86 a long double reaches to about 10^4932: 10^5000 overflows and is no number, while
    // 10^3999 still is one, though far beyond a double.
    const std::string Huge = "1" + std::string(5000, '0');
    const std::string Long = "1" + std::string(3999, '0');
    const Row Rows[] = {
        {"3", true},        {"2.5", true},   {"5.", true},     {".5", true},    {".", true},
        {"007", true},      {"-1", true},    {"-2", true},     {"+3", true},    {"1E5", true},
        {"2e-3", true},     {Long, true},    {"1.2.3", false}, {"1..2", false}, {"", false},
        {"E", false},       {"+", false},    {"-", false},     {"(", false},    {"<=", false},
        {"sin", false},     {"NONE", false}, {"1E", true},     {Huge, false},   {"1,5", false},
        {"1E99999", false},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Text.substr(0, 20));
        EXPECT_EQ(IsNumber(R.Text), R.Number);
        long double Value;
        EXPECT_EQ(IsNumber(R.Text), TryStrToFloat(R.Text, Value));
    }
}

} // namespace
