#include "EngineInternals.h"

namespace {

using namespace engine;

bool IsSign(char C) { return C == '+' || C == '-'; }

void FixSignsInto(std::string_view Exp, std::string& Work) {
    Work.resize(2 * Exp.size() + 1);
    char* W = Work.data();
    if (!Exp.empty() && IsSign(Exp.front())) *W++ = '0';
    for (std::size_t I = 0; I < Exp.size(); ++I) {
        *W++ = Exp[I];
        if (Exp[I] == '(' && I + 1 < Exp.size() && IsSign(Exp[I + 1])) *W++ = '0';
    }
    Work.resize(static_cast<std::size_t>(W - Work.data()));
}

// The scanner gives every token with its class: only a token of digits and points can be a
// number, and only an operator character can be "(", ")" or ",".
[[gnu::always_inline]] inline Token TokenOf(const TManageFun& Funs, std::string_view Text,
                                            unsigned char Class) {
    if (Class == Num && IsNumberToken(Text)) return {Text, TokenKind::Number};
    const int Entry = Funs.Find(Text);
    if (Class == Operator) {
        switch (Text[0]) {
        case '(':
            return {Text, TokenKind::Open, Entry};
        case ')':
            return {Text, TokenKind::Close, Entry};
        case ',':
            return {Text, TokenKind::Comma, Entry};
        default:
            break;
        }
    }
    return {Text, IsFunAt(Funs, Entry) ? TokenKind::Function : TokenKind::Other, Entry};
}

} // namespace

std::string engine::FixSigns(std::string_view Exp) {
    std::string Work;
    FixSignsInto(Exp, Work);
    return Work;
}

void engine::SplitRewritten(std::string_view Exp, std::string& Signed, std::string& Work,
                            TokenList& Tokens) {
    FixSignsInto(Exp, Signed);
    WriteMulSigns(Signed, Work);
    const TManageFun& Funs = Registry();
    Scan<Classes>(Work, [&](std::string_view Text, unsigned char Class) {
        Tokens.push_back(TokenOf(Funs, Text, Class));
    });
}

bool engine::SplitUnchanged(std::string_view Exp, TokenList& Tokens) {
    const TManageFun& Funs = Registry();
    // The scan stops at a blank, an X or a bracket, which the rewrite would change. With no
    // token "X", what is left of the rewrite's test is: after a ")" or a number, a "(", a
    // function or a number calls for "*", and so does a ")" or a "," that the registry holds
    // as a function. A number after a number only may, but cannot arise without a blank between
    // them. Where a "*" is called for, or may be, the long way decides.
    // The token's parts come apart: a token put together on the stack and copied as a whole
    // would be read back before its parts are stored.
    const auto Add = [&](std::string_view Text, TokenKind Kind, int Entry) {
        if (!Tokens.empty()) {
            const TokenKind Before = Tokens.back().Kind;
            if (Before == TokenKind::Close || Before == TokenKind::Number) {
                switch (Kind) {
                case TokenKind::Other:
                    break;
                case TokenKind::Close:
                case TokenKind::Comma:
                    if (IsFunAt(Funs, Entry)) return false;
                    break;
                default:
                    return false;
                }
            }
        }
        Tokens.push_back({Text, Kind, Entry});
        return true;
    };
    // The 0 that the sign fix-up puts before a leading sign, or after a "(" before a sign,
    // stands between operator characters (or the start) and so is a number token by itself.
    constexpr std::string_view Zero = "0";
    if (!Exp.empty() && IsSign(Exp.front())) Tokens.push_back({Zero, TokenKind::Number});
    const bool Whole = Scan<UnchangedClasses>(Exp, [&](std::string_view Text, unsigned char Class) {
        const Token T = TokenOf(Funs, Text, Class);
        if (!Add(T.Text, T.Kind, T.Entry)) return false;
        if (T.Kind != TokenKind::Open) return true;
        const auto Next = static_cast<std::size_t>(Text.data() - Exp.data()) + 1;
        return Next >= Exp.size() || !IsSign(Exp[Next]) || Add(Zero, TokenKind::Number, -1);
    });
    return Whole && !Tokens.empty();
}

void engine::ConvertToPostfix(std::string_view Exp, Conversion& Into) {
    // The text usually comes from ReplaceX, which has made the rewrite already; applied again
    // after the sign fix-up it most often changes nothing, and then the tokens of the signed
    // text are those of the work text.
    TokenList& Tokens = Into.Tokens;
    Tokens.clear();
    if (!SplitUnchanged(Exp, Tokens)) {
        Tokens.clear();
        SplitRewritten(Exp, Into.Signed, Into.Work, Tokens);
    }
    ConvertTokens(Tokens, Into.Operators, Into.Postfix);
}

void engine::ConvertTokens(const TokenList& Tokens, TokenList& Operators, TokenList& Output) {
    const TManageFun& Funs = Registry();
    Operators.clear();
    Output.clear();
    // The stack's texts are compared with "(" only, which is exactly the token of kind Open.
    // Reading below the bottom gives "NONE", whose entry is asked only when it is there.
    const auto OpenOnTop = [&] {
        return !Operators.empty() && Operators.back().Kind == TokenKind::Open;
    };
    const auto SecondIsFun = [&] {
        return Operators.size() < 2 ? IsFunAt(Funs, Funs.Find("NONE"))
                                    : IsFunAt(Funs, Operators[Operators.size() - 2].Entry);
    };
    const auto Pri = [&](const Token& T) {
        if (T.Entry < 0) throw FunError(UnknownSymbol);
        return Funs.FPri[static_cast<std::size_t>(T.Entry)];
    };
    const auto MoveTop = [&] {
        Output.push_back(Operators.back());
        Operators.pop_back();
    };
    for (const Token& T : Tokens) {
        switch (T.Kind) {
        case TokenKind::Number:
            Output.push_back(T);
            break;
        case TokenKind::Open:
            Operators.push_back(T);
            break;
        case TokenKind::Close:
            // A function name under the "(" stays and follows its arguments later.
            while (!Operators.empty() && !OpenOnTop()) MoveTop();
            if (OpenOnTop()) Operators.pop_back();
            break;
        case TokenKind::Comma:
            // The finished part of the current argument goes out; the function's "(" and
            // name stay waiting.
            while (!(OpenOnTop() && SecondIsFun()) && Operators.size() > 1) MoveTop();
            break;
        case TokenKind::Function:
            Operators.push_back(T);
            break;
        case TokenKind::Other:
            // Equal priority pops too, so every operator is left-associative, "^" included.
            // The arriving token's priority is asked first, and only against a waiting
            // operator, so a lone unknown name reaches the output unasked.
            if (!Operators.empty() && !OpenOnTop()) {
                const int Arriving = Pri(T);
                do {
                    if (Arriving > Pri(Operators.back())) break;
                    MoveTop();
                } while (!Operators.empty() && !OpenOnTop());
            }
            Operators.push_back(T);
            break;
        }
    }
    while (!Operators.empty()) MoveTop();
}

void ExpToPostfix(std::string_view Exp, TStringList& Output) {
    const Reused<Conversion> C;
    engine::ConvertToPostfix(Exp, *C);
    Output.Clear();
    for (const Token& T : C->Postfix) Output.Add(T.Text);
}
