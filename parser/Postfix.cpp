#include "EngineInternals.h"

#include <utility>

namespace {

using namespace engine;

struct Buffers {
    std::string Signed;
    std::string Work;
    TokenList Tokens;
};

struct OperatorBuffers {
    TStringStack Operators;
};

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
TokenKind KindOf(const TManageFun& Funs, std::string_view Token, unsigned char Class) {
    if (Class == Num && IsNumberToken(Token)) return TokenKind::Number;
    if (Class == Operator) {
        switch (Token[0]) {
        case '(':
            return TokenKind::Open;
        case ')':
            return TokenKind::Close;
        case ',':
            return TokenKind::Comma;
        default:
            break;
        }
    }
    return Funs.IsFun(Token) ? TokenKind::Function : TokenKind::Other;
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
        Tokens.push_back({Text, KindOf(Funs, Text, Class)});
    });
}

bool engine::SplitUnchanged(std::string_view Exp, TokenList& Tokens) {
    const TManageFun& Funs = Registry();
    // The scan stops at a blank, an X or a bracket, which the rewrite would change. With no
    // token "X", what is left of the rewrite's test is: after a ")" or a number, a "(", a
    // function or a number calls for "*", and so does a ")" or a "," that the registry holds
    // as a function. A number after a number only may, but cannot arise without a blank between
    // them. Where a "*" is called for, or may be, the long way decides.
    const auto Add = [&](std::string_view Text, TokenKind Kind) {
        if (!Tokens.empty()) {
            const TokenKind Before = Tokens.back().Kind;
            if (Before == TokenKind::Close || Before == TokenKind::Number) {
                switch (Kind) {
                case TokenKind::Other:
                    break;
                case TokenKind::Close:
                case TokenKind::Comma:
                    if (Funs.IsFun(Text)) return false;
                    break;
                default:
                    return false;
                }
            }
        }
        Tokens.push_back({Text, Kind});
        return true;
    };
    // The 0 that the sign fix-up puts before a leading sign, or after a "(" before a sign,
    // stands between operator characters (or the start) and so is a number token by itself.
    constexpr std::string_view Zero = "0";
    if (!Exp.empty() && IsSign(Exp.front())) Tokens.push_back({Zero, TokenKind::Number});
    const bool Whole = Scan<UnchangedClasses>(Exp, [&](std::string_view Text, unsigned char Class) {
        const TokenKind Kind = KindOf(Funs, Text, Class);
        if (!Add(Text, Kind)) return false;
        if (Kind != TokenKind::Open) return true;
        const auto Next = static_cast<std::size_t>(Text.data() - Exp.data()) + 1;
        return Next >= Exp.size() || !IsSign(Exp[Next]) || Add(Zero, TokenKind::Number);
    });
    return Whole && !Tokens.empty();
}

void engine::ConvertToPostfix(std::string_view Exp, TStringStack& Output) {
    const Reused<Buffers> B;
    // The text usually comes from ReplaceX, which has made the rewrite already; applied again
    // after the sign fix-up it most often changes nothing, and then the tokens of the signed
    // text are those of the work text.
    TokenList& Tokens = B->Tokens;
    Tokens.clear();
    if (!SplitUnchanged(Exp, Tokens)) {
        Tokens.clear();
        SplitRewritten(Exp, B->Signed, B->Work, Tokens);
    }
    ConvertTokens(Tokens, Output);
}

void engine::ConvertTokens(const TokenList& Tokens, TStringStack& Output) {
    const TManageFun& Funs = Registry();
    const Reused<OperatorBuffers> B;
    TStringStack& Operators = B->Operators;
    Empty(Operators);
    Empty(Output);
    for (const auto& [T, Kind] : Tokens) {
        switch (Kind) {
        case TokenKind::Number:
            Output.Push(T);
            break;
        case TokenKind::Open:
            Operators.Push(T);
            break;
        case TokenKind::Close:
            // A function name under the "(" stays and follows its arguments later.
            while (Operators.FCount > 0 && Operators.Peek() != "(") Output.Push(Operators.Pop());
            if (Operators.Peek() == "(") Operators.Pop();
            break;
        case TokenKind::Comma:
            // The finished part of the current argument goes out; the function's "(" and
            // name stay waiting.
            while (!(Operators.Peek() == "(" && Funs.IsFun(Operators.PeekSecond())) &&
                   Operators.FCount > 1)
                Output.Push(Operators.Pop());
            break;
        case TokenKind::Function:
            Operators.Push(T);
            break;
        case TokenKind::Other:
            // Equal priority pops too, so every operator is left-associative, "^" included.
            // The arriving token's priority is asked first, and only against a waiting
            // operator, so a lone unknown name reaches the output unasked.
            if (Operators.FCount > 0 && Operators.Peek() != "(") {
                const int Arriving = Funs.GetPri(T);
                do {
                    if (Arriving > Funs.GetPri(Operators.Peek())) break;
                    Output.Push(Operators.Pop());
                } while (Operators.FCount > 0 && Operators.Peek() != "(");
            }
            Operators.Push(T);
            break;
        }
    }
    while (Operators.FCount > 0) Output.Push(Operators.Pop());
}

void ExpToPostfix(std::string_view Exp, TStringList& Output) {
    TStringStack Postfix;
    engine::ConvertToPostfix(Exp, Postfix);
    Output.Clear();
    for (int I = 0; I < Postfix.FCount; ++I) Output.Add(Postfix.FList[I]);
}
