#include "EngineInternals.h"
#include "Messages.h"
#include "NumberText.h"

#include <deque>
#include <string>
#include <vector>

namespace {

using Unary = double (*)(double);
using Binary = double (*)(double, double);
using Ternary = double (*)(double, double, double);

constexpr int MaxOperands = 3;

// Entry points are looked up anew at every use: nothing of the library is remembered between
// evaluations.
FARPROC EntryPoint(const std::string& ProcName) {
    const FARPROC Entry = GetProcAddress(LibHandle, ProcName.c_str());
    if (Entry == nullptr) throw Exception("The function library has no entry point " + ProcName);
    return Entry;
}

double Call(FARPROC Entry, int Count, const double (&Slot)[MaxOperands]) {
    switch (Count) {
    case 1:
        return reinterpret_cast<Unary>(Entry)(Slot[0]);
    case 2:
        return reinterpret_cast<Binary>(Entry)(Slot[0], Slot[1]);
    default:
        return reinterpret_cast<Ternary>(Entry)(Slot[0], Slot[1], Slot[2]);
    }
}

// An operand on the value stack. Every value of the evaluation travels as number text, and is
// read from it when an operator takes it: a number of the expression keeps its text until
// then, a result is held as the value its text reads back as, made without the text, or as its
// text where that is needed (an infinity, or next to the limits of the double range).
struct Operand {
    std::string_view Text;
    double Held = 0;
    bool Known = false;
};

struct ValueBuffers {
    std::vector<Operand> Values;
    std::deque<std::string> Texts; // results held as text; a deque keeps their views valid
};

} // namespace

double CalcExp(std::string_view Exp) {
    const engine::Reused<engine::Conversion> C;
    if (!engine::ConvertKept(Exp, *C)) engine::ConvertToPostfix(Exp, *C);
    return engine::Evaluate(C->Postfix);
}

double engine::Evaluate(const TokenList& Postfix) {
    const TManageFun& Funs = Registry();
    const Reused<ValueBuffers> B;
    std::vector<Operand>& Values = B->Values;
    Values.clear();
    B->Texts.clear();
    // The top is taken off, then read; an empty stack gives "NONE", which is no number.
    const auto PopValue = [&] {
        if (Values.empty()) return StrToDouble("NONE");
        const Operand Top = Values.back();
        Values.pop_back();
        return Top.Known ? Top.Held : StrToDouble(Top.Text);
    };
    for (const Token& T : Postfix) {
        if (T.Kind == TokenKind::Number) {
            Values.push_back({T.Text});
            continue;
        }
        // GetArgCount and then GetProcName, from the entry found when the token was read.
        if (T.Entry < 0) throw FunError(UnknownSymbol);
        const auto Entry = static_cast<std::size_t>(T.Entry);
        const int Count = Funs.FArgCount[Entry];
        // The top is the rightmost operand. A count beyond the slots still takes its operands
        // off the stack.
        double Slot[MaxOperands] = {};
        for (int K = Count; K >= 1; --K) {
            const double Value = PopValue();
            if (K <= MaxOperands) Slot[K - 1] = Value;
        }
        if (Count < 1 || Count > MaxOperands) {
            ShowMessage(TooManyOperands);
            continue;
        }
        const double Result = Call(EntryPoint(Funs.FProcNames[T.Entry]), Count, Slot);
        Operand Pushed;
        if (HeldNumberText(Result, Pushed.Held)) {
            Pushed.Known = true;
        } else {
            char Text[FloatTextMax];
            Pushed.Text = B->Texts.emplace_back(Text, FloatToText(Result, Text));
        }
        Values.push_back(Pushed);
    }
    return PopValue();
}
