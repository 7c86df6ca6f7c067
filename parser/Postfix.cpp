#include "EngineInternals.h"

#include <utility>

namespace {

struct Buffers {
    std::string Signed;
    std::string Work;
    engine::TokenViews Tokens;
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

} // namespace

std::string engine::FixSigns(std::string_view Exp) {
    std::string Work;
    FixSignsInto(Exp, Work);
    return Work;
}

void engine::ConvertToPostfix(std::string_view Exp, TStringStack& Output) {
    const TManageFun& Funs = Registry();
    const Reused<Buffers> B;

    FixSignsInto(Exp, B->Signed);
    WriteMulSigns(B->Signed, B->Work);
    TokenViews& Tokens = B->Tokens;
    Tokens.clear();
    Tokenize(B->Work, Tokens);

    TStringStack& Operators = B->Operators;
    Empty(Operators);
    Empty(Output);
    for (const std::string_view T : Tokens) {
        if (engine::IsNumberToken(T)) {
            Output.Push(T);
        } else if (T == "(") {
            Operators.Push(T);
        } else if (T == ")") {
            // A function name under the "(" stays and follows its arguments later.
            while (Operators.FCount > 0 && Operators.Peek() != "(") Output.Push(Operators.Pop());
            if (Operators.Peek() == "(") Operators.Pop();
        } else if (T == ",") {
            // The finished part of the current argument goes out; the function's "(" and
            // name stay waiting.
            while (!(Operators.Peek() == "(" && Funs.IsFun(Operators.PeekSecond())) &&
                   Operators.FCount > 1)
                Output.Push(Operators.Pop());
        } else if (Funs.IsFun(T)) {
            Operators.Push(T);
        } else {
            // Equal priority pops too, so every operator is left-associative, "^" included.
            // The arriving token's priority is asked first, and only against a waiting
            // operator, so a lone unknown name reaches the output unasked.
            while (Operators.FCount > 0 && Operators.Peek() != "(") {
                const int Arriving = Funs.GetPri(T);
                if (Arriving > Funs.GetPri(Operators.Peek())) break;
                Output.Push(Operators.Pop());
            }
            Operators.Push(T);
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
