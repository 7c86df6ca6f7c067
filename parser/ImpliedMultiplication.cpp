#include "EngineInternals.h"

namespace {

using namespace engine;

// The scanner gives every token with its class, which settles most of what the rewrite asks
// of a token: only a token of digits and points can be a number, and only an operator
// character can be "(" or ")".

bool IsNumberOf(std::string_view Token, unsigned char Class) {
    return Class == Num && IsNumberToken(Token);
}

bool IsOperator(std::string_view Token, unsigned char Class, char C) {
    return Class == Operator && Token[0] == C;
}

Left LeftOf(std::string_view T, unsigned char Class) {
    if (IsOperator(T, Class, ')')) return Left::Close;
    if (IsNumberOf(T, Class)) return Left::Number;
    // In the rewrite's reading every upper-case X, and nothing else, is a token of its own.
    if (Class == Variable) return Left::Variable;
    return Left::None;
}

// A token as the scan gives it, on the right of another.
struct Scanned {
    const TManageFun& Funs;
    std::string_view Text;
    unsigned char Class;

    bool IsOpen() const { return IsOperator(Text, Class, '('); }
    bool IsVariable() const { return Class == Variable; }
    bool IsFun() const { return Funs.IsFun(Text); }
    bool IsNumber() const { return IsNumberOf(Text, Class); }
};

// Writes AddMulSign(Exp) from Out on, each token through Put, and returns the end of what it
// wrote. The text is read as the character rewrite leaves it (every upper-case X set apart,
// square and curly brackets as parentheses) without that text being made, and the "*" are
// decided as the tokens arrive, so the rewrite takes one pass over the expression.
template <typename PutToken>
char* Rewrite(std::string_view Exp, char* Out, PutToken&& Put) {
    const TManageFun& Funs = Registry();
    Left Last = Left::None;
    bool Any = false;
    Scan<RewrittenClasses>(Exp, [&](std::string_view Token, unsigned char Class) {
        if (Any && NeedsSign(Last, Scanned{Funs, Token, Class})) *Out++ = '*';
        Out = Put(Token, Class, Out);
        Last = LeftOf(Token, Class);
        Any = true;
    });
    if (!Any) {
        // The last token is read at index -1 of the empty list, which the line list refuses.
        static const TStringList NoTokens;
        NoTokens.Strings(-1);
    }
    return Out;
}

// Tokens are a few characters long: a loop of their own costs less than a call to copy them.
char* Copy(std::string_view Token, char* Out) {
    for (const char C : Token) *Out++ = C;
    return Out;
}

} // namespace

void engine::WriteMulSigns(std::string_view Exp, std::string& Out) {
    // Every character gives at most one character of a token, and a "*" follows at most every
    // token but the last.
    Out.resize(2 * Exp.size());
    char* const End = Rewrite(Exp, Out.data(), [](std::string_view Token, unsigned char, char* O) {
        return Copy(Token, O);
    });
    Out.resize(static_cast<std::size_t>(End - Out.data()));
}

// Every substitution of X passes here: its per-token helpers are inlined.
[[gnu::flatten]] void engine::WriteMulSignsWithSlots(std::string_view Exp, std::string& Pieces,
                                                     std::vector<std::size_t>& Slots) {
    Slots.clear();
    Pieces.resize(2 * Exp.size());
    char* const Start = Pieces.data();
    char* const End =
        Rewrite(Exp, Start, [&](std::string_view Token, unsigned char Class, char* O) {
            if (Class != Variable) return Copy(Token, O);
            Slots.push_back(static_cast<std::size_t>(O - Start));
            return O;
        });
    Pieces.resize(static_cast<std::size_t>(End - Start));
}

std::string AddMulSign(std::string_view Exp) {
    std::string Out;
    engine::WriteMulSigns(Exp, Out);
    return Out;
}
