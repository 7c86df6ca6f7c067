// What the engine keeps of the curve being drawn. A curve asks for one expression at every
// column, first for the text that ReplaceX makes of it at that column's X, then for the value of
// that text. Only the value of X changes from one column to the next, so the rewrite of the
// expression is kept, and for each kind of value (below zero, or not) the postfix of the first
// text made from it: the texts of one kind differ only in the digits of the value.
#include "EngineInternals.h"
#include "NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

using namespace engine;

// The postfix of the first text of one kind of value, with the places of the value's digits.
struct KeptPostfix {
    // Converted the short way, which every text of this kind then takes; or found to need the
    // long way, which every text of this kind takes then.
    enum class State : unsigned char { Untried, Kept, LongWay } Status = State::Untried;
    std::string Source; // the text it was converted from, which the tokens view
    TokenList Tokens;
    TokenList Operators;
    TokenList Postfix;
    std::vector<std::size_t> ValueDigits; // indices in Postfix of the numbers that are the value
};

struct KeptCurve {
    // The rewrite of the expression, with every X left out, and where each X stands in it. The
    // rewrite depends on the expression and on which names the registry holds as functions.
    std::string Exp;
    std::uint64_t Registry = 0; // the registry's serial; 0 while nothing valid is kept
    std::string Pieces;
    std::vector<std::size_t> Slots;

    // The last text made, and its value "(d)" or "(-d)": the digits d are where they differ.
    std::string Text;
    bool Plain = false; // X is finite: d holds digits and a point only, not INF or NAN
    bool Negative = false;
    std::size_t ValueLength = 0;

    KeptPostfix Kinds[2]; // for a value of zero or above, and for one below zero

    std::size_t DigitsAt(std::size_t Slot) const {
        return Slots[Slot] + Slot * ValueLength + (Negative ? 2 : 1);
    }
    std::size_t DigitsLength() const { return ValueLength - (Negative ? 3 : 2); }
};

KeptCurve& Kept() {
    thread_local KeptCurve Curve;
    return Curve;
}

bool Within(std::string_view Part, std::string_view Whole) {
    const auto At = reinterpret_cast<std::uintptr_t>(Part.data());
    const auto Start = reinterpret_cast<std::uintptr_t>(Whole.data());
    return At >= Start && At - Start < Whole.size();
}

// Converts the curve's last text once for its kind of value.
void Convert(KeptCurve& Curve, KeptPostfix& Kind) {
    Kind.Source = Curve.Text;
    Kind.Tokens.clear();
    if (!SplitUnchanged(Kind.Source, Kind.Tokens)) {
        Kind.Status = KeptPostfix::State::LongWay;
        return;
    }
    // An exception leaves the kind untried: each text raises it again through the usual way.
    ConvertTokens(Kind.Tokens, Kind.Operators, Kind.Postfix);
    Kind.ValueDigits.clear();
    const std::string_view Source = Kind.Source;
    for (std::size_t I = 0; I < Kind.Postfix.size(); ++I) {
        const Token& T = Kind.Postfix[I];
        if (T.Kind != TokenKind::Number || !Within(T.Text, Source)) continue;
        const auto At = static_cast<std::size_t>(T.Text.data() - Source.data());
        for (std::size_t Slot = 0; Slot < Curve.Slots.size(); ++Slot) {
            if (At == Curve.DigitsAt(Slot)) {
                Kind.ValueDigits.push_back(I);
                break;
            }
        }
    }
    Kind.Status = KeptPostfix::State::Kept;
}

} // namespace

std::string ReplaceX(std::string_view Exp, double X) {
    const TManageFun& Funs = engine::Registry();
    KeptCurve& Curve = Kept();
    if (Curve.Registry != Funs.Serial() || Curve.Exp != Exp) {
        // A rewrite that raises keeps nothing, and raises again the next time.
        Curve.Registry = 0;
        Curve.Text.clear();
        for (KeptPostfix& Kind : Curve.Kinds) Kind.Status = KeptPostfix::State::Untried;
        engine::WriteMulSignsWithSlots(Exp, Curve.Pieces, Curve.Slots);
        Curve.Exp.assign(Exp);
        Curve.Registry = Funs.Serial();
    }

    // In parentheses, a negative value becomes a subtraction from 0 at the sign fix-up.
    char Value[PlainTextMax + 2];
    Value[0] = '(';
    const std::size_t Length = FloatToPlainText(X, Value + 1) + 2;
    Value[Length - 1] = ')';

    std::string Result(Curve.Pieces.size() + Curve.Slots.size() * Length, '\0');
    char* Out = Result.data();
    std::size_t From = 0;
    for (const std::size_t Slot : Curve.Slots) {
        Out = std::copy(Curve.Pieces.data() + From, Curve.Pieces.data() + Slot, Out);
        Out = std::copy(Value, Value + Length, Out);
        From = Slot;
    }
    std::copy(Curve.Pieces.data() + From, Curve.Pieces.data() + Curve.Pieces.size(), Out);

    Curve.Text = Result;
    Curve.Negative = Value[1] == '-';
    Curve.ValueLength = Length;
    Curve.Plain = std::isfinite(X);
    return Result;
}

bool engine::ConvertKept(std::string_view Text, Conversion& Into) {
    const TManageFun& Funs = Registry();
    KeptCurve& Curve = Kept();
    if (Curve.Registry == 0 || Curve.Registry != Funs.Serial() || !Curve.Plain ||
        Text != Curve.Text)
        return false;
    KeptPostfix& Kind = Curve.Kinds[Curve.Negative ? 1 : 0];
    if (Kind.Status == KeptPostfix::State::Untried) Convert(Curve, Kind);
    if (Kind.Status != KeptPostfix::State::Kept) return false;

    // The tokens go over to the caller's buffers, which an evaluation nested in a message box
    // leaves alone: what they view of the kept text is copied, and the value's digits are
    // those of Text.
    Into.Work = Kind.Source;
    const std::string_view Source = Kind.Source;
    Into.Postfix.assign(Kind.Postfix.begin(), Kind.Postfix.end());
    for (Token& T : Into.Postfix) {
        if (Within(T.Text, Source))
            T.Text = {Into.Work.data() + (T.Text.data() - Source.data()), T.Text.size()};
    }
    if (!Kind.ValueDigits.empty()) {
        const std::string_view Digits = Text.substr(Curve.DigitsAt(0), Curve.DigitsLength());
        for (const std::size_t I : Kind.ValueDigits) Into.Postfix[I].Text = Digits;
    }
    return true;
}
