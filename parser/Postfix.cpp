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
    if (Class == Num && IsNumberToken(Text)) return {Text, TokenKind::Number, -1};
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

namespace {

Left LeftOf(const Token& T) {
    switch (T.Kind) {
    case TokenKind::Close:
        return Left::Close;
    case TokenKind::Number:
        return Left::Number;
    default:
        return Left::None;
    }
}

// A token of the signed text on the right of another. The scan stops at an X, so there is no
// variable among them.
struct Converted {
    const TManageFun& Funs;
    const Token& T;

    bool IsOpen() const { return T.Kind == TokenKind::Open; }
    bool IsVariable() const { return false; }
    bool IsFun() const { return IsFunToken(Funs, T); }
    bool IsNumber() const { return T.Kind == TokenKind::Number; }
};

} // namespace

// The stages that every text goes through have their helpers inlined (flatten): the compiler
// would keep the small per-token ones as calls, which cost a tenth of a point.
[[gnu::flatten]] bool engine::SplitUnchanged(std::string_view Exp, TokenList& Tokens) {
    const TManageFun& Funs = Registry();
    // The scan stops at a blank, an X or a bracket, which the rewrite would change; it cannot
    // give two numbers side by side, which only a blank keeps apart. What is left of the
    // rewrite is the rule of its "*": where one is called for, the long way decides.
    // The token's parts come apart: a token put together on the stack and copied as a whole
    // would be read back before its parts are stored.
    const auto Add = [&](std::string_view Text, TokenKind Kind, int Entry) {
        if (!Tokens.empty() &&
            NeedsSign(LeftOf(Tokens.back()), Converted{Funs, {Text, Kind, Entry}}))
            return false;
        Tokens.emplace_back(Text, Kind, Entry);
        return true;
    };
    // The 0 that the sign fix-up puts before a leading sign, or after a "(" before a sign,
    // stands between operator characters (or the start) and so is a number token by itself.
    constexpr std::string_view Zero = "0";
    if (!Exp.empty() && IsSign(Exp.front())) Tokens.emplace_back(Zero, TokenKind::Number, -1);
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

[[gnu::flatten]] void engine::ConvertTokens(const TokenList& Tokens, TokenStack& Operators,
                                            TokenList& Output) {
    const TManageFun& Funs = Registry();
    while (Operators.FCount > 0) Operators.Pop();
    Output.clear();
    // The stack's texts are compared with "(" only, which is exactly the token of kind Open.
    const auto OpenOnTop = [&] { return Operators.Peek().Kind == TokenKind::Open; };
    const auto Pri = [&](const Token& T) {
        const int Entry = EntryOf(Funs, T);
        if (Entry < 0) RaiseUnknownSymbol();
        return Funs.FPri[static_cast<std::size_t>(Entry)];
    };
    const auto MoveTop = [&] { Output.push_back(Operators.Pop()); };
    for (const Token& T : Tokens) {
        switch (T.Kind) {
        case TokenKind::Number:
            Output.push_back(T);
            break;
        case TokenKind::Open:
            Operators.Push(T);
            break;
        case TokenKind::Close:
            // A function name under the "(" stays and follows its arguments later.
            while (Operators.FCount > 0 && !OpenOnTop()) MoveTop();
            if (OpenOnTop()) Operators.Pop();
            break;
        case TokenKind::Comma:
            // The finished part of the current argument goes out; the function's "(" and
            // name stay waiting.
            while (!(OpenOnTop() && IsFunToken(Funs, Operators.PeekSecond())) &&
                   Operators.FCount > 1)
                MoveTop();
            break;
        case TokenKind::Function:
            Operators.Push(T);
            break;
        case TokenKind::Other:
            // Equal priority pops too, so every operator is left-associative, "^" included.
            // The arriving token's priority is asked first, and only against a waiting
            // operator, so a lone unknown name reaches the output unasked.
            if (Operators.FCount > 0 && !OpenOnTop()) {
                const int Arriving = Pri(T);
                do {
                    if (Arriving > Pri(Operators.Peek())) break;
                    MoveTop();
                } while (Operators.FCount > 0 && !OpenOnTop());
            }
            Operators.Push(T);
            break;
        }
    }
    while (Operators.FCount > 0) MoveTop();
}

void ExpToPostfix(std::string_view Exp, TStringList& Output) {
    const Reused<Conversion> C;
    engine::ConvertToPostfix(Exp, *C);
    Output.Clear();
    for (const Token& T : C->Postfix) Output.Add(T.Text);
}
