#include "EngineInternals.h"
#include "Messages.h"
#include "NumberText.h"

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

struct PostfixBuffers {
    TStringStack Postfix;
};

struct ValueBuffers {
    TStringStack Values;
};

} // namespace

double CalcExp(std::string_view Exp) {
    const engine::Reused<PostfixBuffers> B;
    engine::ConvertToPostfix(Exp, B->Postfix);
    return engine::Evaluate(B->Postfix.FList);
}

double engine::Evaluate(const TStackLines& Postfix) {
    const TManageFun& Funs = Registry();
    const Reused<ValueBuffers> B;
    TStringStack& Values = B->Values;
    Empty(Values);
    for (int I = 0; I < Postfix.Count(); ++I) {
        const std::string_view T = Postfix[I];
        if (IsNumberToken(T)) {
            Values.Push(T);
            continue;
        }
        // GetArgCount and then GetProcName, with one look-up of the symbol for both.
        const int Entry = Funs.Find(T);
        if (Entry < 0) throw FunError(UnknownSymbol);
        const int Count = Funs.FArgCount[static_cast<std::size_t>(Entry)];
        // The top is the rightmost operand. A missing one pops as "NONE", which is no number.
        // A count beyond the slots still takes its operands off the stack.
        double Slot[MaxOperands] = {};
        for (int K = Count; K >= 1; --K) {
            const double Value = StrToDouble(Values.Pop());
            if (K <= MaxOperands) Slot[K - 1] = Value;
        }
        if (Count < 1 || Count > MaxOperands) {
            ShowMessage(TooManyOperands);
            continue;
        }
        const double Result = Call(EntryPoint(Funs.FProcNames[Entry]), Count, Slot);
        PushNumber(Values, Result);
    }
    return StrToDouble(Values.Pop());
}

std::string ReplaceX(std::string_view Exp, double X) {
    // In parentheses, a negative value becomes a subtraction from 0 at the sign fix-up.
    char Value[PlainTextMax + 2];
    Value[0] = '(';
    const std::size_t Length = FloatToPlainText(X, Value + 1) + 2;
    Value[Length - 1] = ')';

    // The value goes in as the rewrite writes its tokens: the rewritten text is not made first.
    std::string Result;
    engine::WriteMulSignsWithValue(Exp, std::string_view(Value, Length), Result);
    return Result;
}
