// Feeds arbitrary bytes through the value path of the engine: the first line as the
// expression, the rest as the text of X. Every input must end in a value, a FunError or
// another Exception; anything else (a crash, a foreign exception, a sanitizer report, a leak)
// is a finding. Along the way it checks what must hold of every text the engine accepts.
#include "EngineInternals.h"
#include "EngineSetup.h"
#include "NumberText.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Require(bool Condition) {
    if (!Condition) std::abort();
}

// The tokens are the text without its blanks, cut into pieces: nothing is lost or added.
void CheckTokens(std::string_view Exp) {
    TStringList Tokens;
    try {
        SplitExp(Exp, Tokens);
    } catch (const FunError&) {
        return;
    }
    std::string Joined;
    for (const std::string& T : Tokens.Lines()) {
        Require(!T.empty() && T.find(' ') == std::string::npos);
        Joined += T;
    }
    std::string Blankless;
    for (const char C : Exp)
        if (C != ' ') Blankless += C;
    Require(Joined == Blankless);
}

// What a call ended in: its lines, or the kind and message of the exception that left it.
struct Ending {
    bool Failed = false;
    bool Expression = false; // a FunError
    std::string Message;
    std::vector<std::string> Lines;

    bool operator==(const Ending&) const = default;
};

template <typename Fn>
Ending EndingOf(Fn&& Call) {
    Ending E;
    try {
        E.Lines = Call();
    } catch (const FunError& F) {
        E = {true, true, F.Message, {}};
    } catch (const Exception& F) {
        E = {true, false, F.Message, {}};
    }
    return E;
}

std::vector<std::string> Texts(const engine::TokenList& Tokens) {
    std::vector<std::string> Lines;
    for (const engine::Token& T : Tokens) Lines.emplace_back(T.Text);
    return Lines;
}

std::vector<std::string> Postfix(const engine::TokenList& Tokens) {
    engine::TokenStack Operators;
    engine::TokenList Output;
    engine::ConvertTokens(Tokens, Operators, Output);
    return Texts(Output);
}

// The conversion takes the tokens of the signed text in place of those of its work text when
// the rewrite would give the signed text back. Where it does, the rewrite indeed changes
// nothing and both ways give the same tokens; and whichever way it takes, the postfix, or the
// exception, is that of the long way.
void CheckShortcut(std::string_view Exp) {
    std::string Signed, Work;
    engine::TokenList Long;
    bool Split = false;
    const Ending LongWay = EndingOf([&] {
        engine::SplitRewritten(Exp, Signed, Work, Long);
        Split = true;
        return Postfix(Long);
    });
    const Ending Converted = EndingOf([&] {
        engine::Conversion Into;
        engine::ConvertToPostfix(Exp, Into);
        return Texts(Into.Postfix);
    });
    Require(Converted == LongWay);

    engine::TokenList Quick;
    bool Short = false;
    try {
        Short = engine::SplitUnchanged(Exp, Quick);
    } catch (const FunError& F) {
        // It stops at an illegal character only where the rewrite does too.
        Require(!Split && LongWay.Expression && F.Message == LongWay.Message);
        return;
    }
    if (!Short) return;
    Require(Split && Work == Signed && Quick == Long);
}

// The bits of a value, so that a value compares exactly, the sign of a zero included.
std::vector<std::string> Bits(double Value) {
    return {std::to_string(std::bit_cast<std::uint64_t>(Value))};
}

// Along a curve the values keep what they made of the first text of each sign of X: every
// point must end exactly as its text ends on its own.
void CheckCurve(std::string_view Exp, double X) {
    const double Xs[] = {X, -X, X * 3 + 1, -(X * 3 + 1), 0, X};
    CurveValues Values(Exp);
    for (const double Column : Xs) {
        const Ending Along = EndingOf([&] { return Bits(Values.At(Column)); });
        const Ending Alone = EndingOf([&] { return Bits(CalcExp(ReplaceX(Exp, Column))); });
        Require(Along == Alone);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    SetUpEngine();
    const std::string_view Input(reinterpret_cast<const char*>(Data), Size);
    const std::size_t Break = Input.find('\n');
    const std::string_view Exp = Input.substr(0, Break);
    const std::string_view XText = Break == std::string_view::npos ? "1" : Input.substr(Break + 1);

    long double Read;
    Require(IsNumber(XText) == TryStrToFloat(XText, Read));
    CheckTokens(Exp);
    CheckShortcut(Exp);

    try {
        const double X = StrToDouble(XText);
        CheckCurve(Exp, X);
        const std::string Replaced = ReplaceX(Exp, X);
        // What the evaluation receives holds no variable, no blank and no other bracket.
        Require(Replaced.find_first_of("X []{}") == std::string::npos);
        CheckShortcut(Replaced);
        (void)CalcExp(Replaced);
    } catch (const Exception&) {
        // A FunError, or any other exception of the engine: both are endings.
    }
    return 0;
}
