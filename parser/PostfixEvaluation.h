// The evaluation of a postfix list through the library's entry points: the second half of
// CalcExp, and what the values along a curve compute at every point.
#pragma once

#include "EngineInternals.h"
#include "Messages.h"
#include "NumberText.h"

#include <deque>
#include <string>

namespace engine {

// An operand on the value stack. Every value of the evaluation travels as number text, and is
// read from it when an operator takes it: a number of the expression keeps its text until
// then, a result is held as the value its text reads back as, made without the text, or as its
// text where that is needed (an infinity, or next to the limits of the double range). A number
// whose text was read before may come held as well.
struct Operand {
    explicit Operand(std::string_view T) : Text(T) {}
    explicit Operand(double Value) : Held(Value), Known(true) {}

    std::string_view Text;
    double Held = 0;
    bool Known = false;

    // The value, read from the text where it is not held; a missing operand, "NONE", raises
    // EConvertError.
    double Value() const { return Known ? Held : StrToDouble(Text); }
};

// The buffers of one evaluation: the value stack and the results held as text, whose views a
// deque keeps valid.
struct ValueBuffers {
    TStack<Operand> Stack;
    std::deque<std::string> Texts;
};

using Unary = double (*)(double);
using Binary = double (*)(double, double);
using Ternary = double (*)(double, double, double);

constexpr int MaxOperands = 3;

// Raises the failure of an entry point that the library does not have.
[[noreturn]] void NoEntryPoint(const std::string& ProcName);

// Entry points are looked up anew at every use, by the name the registry gives.
inline FARPROC EntryPoint(const std::string& ProcName) {
    const FARPROC Entry = GetProcAddress(LibHandle, ProcName.c_str());
    if (Entry == nullptr) [[unlikely]]
        NoEntryPoint(ProcName);
    return Entry;
}

inline double Call(FARPROC Entry, int Count, const double (&Slot)[MaxOperands]) {
    switch (Count) {
    case 1:
        return reinterpret_cast<Unary>(Entry)(Slot[0]);
    case 2:
        return reinterpret_cast<Binary>(Entry)(Slot[0], Slot[1]);
    default:
        return reinterpret_cast<Ternary>(Entry)(Slot[0], Slot[1], Slot[2]);
    }
}

// The value of the postfix list, with NumberAt(I) the operand that the number at index I
// pushes. It is inlined into its callers and holds nothing that would need cleaning up when an
// exception passes (its own exceptions are raised out of line): an entry point that raises then
// unwinds no frame of the evaluation's own, which is most of what a faulting point costs.
template <typename OperandOf>
[[gnu::always_inline]] inline double Evaluate(const TManageFun& Funs, const TokenList& Postfix,
                                              ValueBuffers& V, OperandOf&& NumberAt) {
    TStack<Operand>& Stack = V.Stack;
    while (Stack.FCount > 0) Stack.Pop();
    if (!V.Texts.empty()) V.Texts.clear();
    for (std::size_t I = 0; I < Postfix.size(); ++I) {
        const Token& T = Postfix[I];
        if (T.Kind == TokenKind::Number) {
            Stack.Push(NumberAt(I));
            continue;
        }
        // GetArgCount and then GetProcName, from the entry found when the token was read.
        const int Entry = EntryOf(Funs, T);
        if (Entry < 0) RaiseUnknownSymbol();
        const int Count = Funs.FArgCount[static_cast<std::size_t>(Entry)];
        // The top is the rightmost operand. A count beyond the slots still takes its operands
        // off the stack.
        double Slot[MaxOperands] = {};
        for (int K = Count; K >= 1; --K) {
            const double Value = Stack.Pop().Value();
            if (K <= MaxOperands) Slot[K - 1] = Value;
        }
        if (Count < 1 || Count > MaxOperands) {
            ShowMessage(TooManyOperands);
            continue;
        }
        const std::string& Name = Funs.FProcNames.Lines()[static_cast<std::size_t>(Entry)];
        const double Result = Call(EntryPoint(Name), Count, Slot);
        double Held;
        if (HeldNumberText(Result, Held)) [[likely]] {
            Stack.Push(Operand(Held));
        } else {
            char Text[FloatTextMax];
            Stack.Push(Operand(V.Texts.emplace_back(Text, FloatToText(Result, Text))));
        }
    }
    return Stack.Pop().Value();
}

} // namespace engine
