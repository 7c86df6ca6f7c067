// The substitution of X: the rewrite of implied multiplication with the value of X written at
// every place of an upper-case X.
#include "EngineInternals.h"
#include "NumberText.h"

#include <algorithm>

namespace {

// The rewrite with its places of X, kept from one call to the next.
struct Rewrite {
    std::string Pieces;
    std::vector<std::size_t> Slots;
};

} // namespace

std::size_t engine::WriteValueOfX(double X, char* Text) {
    // In parentheses, a negative value becomes a subtraction from 0 at the sign fix-up.
    Text[0] = '(';
    const std::size_t Length = FloatToPlainText(X, Text + 1) + 2;
    Text[Length - 1] = ')';
    return Length;
}

std::string engine::Substitute(std::string_view Pieces, const std::vector<std::size_t>& Slots,
                               std::string_view Value) {
    std::string Result(Pieces.size() + Slots.size() * Value.size(), '\0');
    char* Out = Result.data();
    std::size_t From = 0;
    for (const std::size_t Slot : Slots) {
        Out = std::copy(Pieces.data() + From, Pieces.data() + Slot, Out);
        Out = std::copy(Value.begin(), Value.end(), Out);
        From = Slot;
    }
    std::copy(Pieces.data() + From, Pieces.data() + Pieces.size(), Out);
    return Result;
}

std::string ReplaceX(std::string_view Exp, double X) {
    const engine::Reused<Rewrite> R;
    engine::WriteMulSignsWithSlots(Exp, R->Pieces, R->Slots);
    char Value[PlainTextMax + 2];
    return engine::Substitute(R->Pieces, R->Slots, {Value, engine::WriteValueOfX(X, Value)});
}
