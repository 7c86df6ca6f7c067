// The evaluation of a postfix list through the library's entry points: the second half of
// CalcExp, and what the values along a curve compute at every point.
#pragma once

#include "EngineInternals.h"
#include "Messages.h"
#include "NumberText.h"

#include <cmath>
#include <deque>
#include <new>
#include <string>

namespace engine {

// An operand on the value stack. Every value of the evaluation travels as number text, and is
// read from it when an operator takes it: a number of the expression keeps its text until
// then, a result is held as the value its text reads back as, made without the text, or as its
// text where that is needed (an infinity, or next to the limits of the double range). A number
// whose text was read before may come held as well.
struct Operand {
    explicit Operand(std::string_view T) : Text(T), Held(0), Known(false), Clean(false) {}
    // A value held, and whether it is its own number text, as every value read from number
    // text is when it is a normal number: a number of at most 15 significant digits comes back
    // unchanged from the double nearest to it.
    explicit Operand(double Value, bool ReadFromText = false)
        : Held(Value), Known(true), Clean(ReadFromText && std::isnormal(Value)) {}

    std::string_view Text;
    double Held;
    bool Known;
    bool Clean;

    // The value, read from the text where it is not held; a missing operand, "NONE", raises
    // EConvertError.
    double Value() const { return Known ? Held : StrToDouble(Text); }
};

// The elements of a value stack kept in the evaluation's own frame, for a postfix list of at
// most Capacity tokens: a stack never holds more operands than the list has numbers, since
// every operator takes at least as many as it gives. Nothing to allocate, and nothing to clean
// up when an exception passes.
template <std::size_t Capacity>
class FrameList {
public:
    static constexpr std::size_t Limit = Capacity;

    void push_back(const Operand& E) { ::new (&FItems[FSize++].Item) Operand(E); }
    void pop_back() { --FSize; }
    const Operand& back() const { return FItems[FSize - 1].Item; }
    const Operand& operator[](std::size_t I) const { return FItems[I].Item; }

private:
    // Room that no constructor fills: an operand is made where it is pushed.
    union Room {
        Room() {}
        Operand Item;
    };
    Room FItems[Capacity];
    std::size_t FSize = 0;
};

using FrameStack = TStack<Operand, FrameList<32>>;

// The buffers of one evaluation: the value stack for a longer postfix list, and the results
// held as text, whose views a deque keeps valid.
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

// The value of the postfix list on the value stack Stack, with NumberAt(I) the operand that
// the number at index I pushes. It is inlined into its callers and holds nothing that would
// need cleaning up when an exception passes (its own exceptions are raised out of line): an
// entry point that raises then unwinds no frame of the evaluation's own, which is most of what
// a faulting point costs.
template <typename Stack, typename OperandOf>
[[gnu::always_inline]] inline double Evaluate(const TManageFun& Funs, const TokenList& Postfix,
                                              Stack& Values, std::deque<std::string>& Texts,
                                              OperandOf&& NumberAt) {
    while (Values.FCount > 0) Values.Pop();
    if (!Texts.empty()) Texts.clear();
    std::size_t I = 0;
    for (const Token& T : Postfix) {
        if (T.Kind == TokenKind::Number) {
            Values.Push(NumberAt(I++));
            continue;
        }
        ++I;
        // GetArgCount and then GetProcName, from the entry found when the token was read.
        const int Entry = EntryOf(Funs, T);
        if (Entry < 0) RaiseUnknownSymbol();
        const int Count = Funs.FArgCount[static_cast<std::size_t>(Entry)];
        // The top is the rightmost operand. A count beyond the slots still takes its operands
        // off the stack.
        double Slot[MaxOperands] = {};
        double CleanMagnitude[MaxOperands] = {-1, -1, -1};
        for (int K = Count; K >= 1; --K) {
            const Operand Taken = Values.Pop();
            const double Value = Taken.Value();
            if (K > MaxOperands) continue;
            Slot[K - 1] = Value;
            if (Taken.Known && Taken.Clean) CleanMagnitude[K - 1] = std::fabs(Value);
        }
        if (Count < 1 || Count > MaxOperands) {
            ShowMessage(TooManyOperands);
            continue;
        }
        const std::string& Name = Funs.FProcNames.Lines()[static_cast<std::size_t>(Entry)];
        const double Result = Call(EntryPoint(Name), Count, Slot);
        // A result that is one of its operands but for the sign (the larger of two, a
        // magnitude), where that operand is its own number text, is its own number text too.
        const double Magnitude = std::fabs(Result);
        double Held = Result;
        if (Magnitude == CleanMagnitude[0] || Magnitude == CleanMagnitude[1] ||
            Magnitude == CleanMagnitude[2] || HeldNumberText(Result, Held)) [[likely]] {
            Values.Push(Operand(Held, true));
        } else {
            char Text[FloatTextMax];
            Values.Push(Operand(Texts.emplace_back(Text, FloatToText(Result, Text))));
        }
    }
    return Values.Pop().Value();
}

// The same on the value stack that fits the list: in the frame, or in the buffers.
template <typename OperandOf>
[[gnu::always_inline]] inline double Evaluate(const TManageFun& Funs, const TokenList& Postfix,
                                              ValueBuffers& V, OperandOf&& NumberAt) {
    if (Postfix.size() <= FrameList<32>::Limit) {
        FrameStack Values;
        return Evaluate(Funs, Postfix, Values, V.Texts, NumberAt);
    }
    return Evaluate(Funs, Postfix, V.Stack, V.Texts, NumberAt);
}

} // namespace engine
