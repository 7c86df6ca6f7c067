// What is kept along a curve. A curve asks for the value of one expression at every column,
// which is the value of the text that the substitution of X makes at that column. Only the value
// of X changes from one column to the next, so the rewrite of the expression is kept, and for
// each sign of the value the postfix of the first text made with it: the texts of one sign
// differ only in the digits of the value, "(d)" or "(-d)", which stand as numbers of their own.
#include "PostfixEvaluation.h"

#include <bit>
#include <cmath>
#include <cstdint>

using namespace engine;

namespace {

// The postfix of the first text of one sign of the value, with the operands of its numbers.
struct KeptPostfix {
    // Converted the short way, which every text of this sign then takes; or found to need the
    // long way, which every text of this sign takes then.
    enum class State : unsigned char { Untried, Kept, LongWay } Status = State::Untried;
    std::string Source; // the text it was converted from, which the tokens view
    Conversion Work;
    // What each number of the postfix pushes: the expression's own numbers, read once (a text
    // that does not read keeps its text, and raises at every point as it would), and the value,
    // whose digits every point puts in.
    std::vector<Operand> Operands;
    std::vector<std::size_t> ValueAt; // indices in the postfix of the numbers that are the value
};

bool Within(std::string_view Part, std::string_view Whole) {
    const auto At = reinterpret_cast<std::uintptr_t>(Part.data());
    const auto Start = reinterpret_cast<std::uintptr_t>(Whole.data());
    return At >= Start && At - Start < Whole.size();
}

Operand ReadOnce(std::string_view Number) {
    double Value;
    try {
        Value = StrToDouble(Number);
    } catch (const Exception&) {
        return Operand(Number);
    }
    // A number of the expression may have more digits than its value's number text.
    double Held;
    const bool Clean = HeldNumberText(Value, Held) &&
                       std::bit_cast<std::uint64_t>(Held) == std::bit_cast<std::uint64_t>(Value);
    return Operand(Value, Clean);
}

// Where the digits of the value of X start in the text: after "(", and "-" for a negative value.
std::size_t DigitsStart(std::string_view Value) { return Value[1] == '-' ? 2 : 1; }

} // namespace

struct CurveValues::Kept {
    // The rewrite of the expression, with every X left out, and where each X stands in it. The
    // rewrite depends on the expression and on which names the registry holds as functions.
    std::string Exp;
    std::uint64_t Registry = 0; // the registry's serial; 0 while nothing is kept
    std::string Pieces;
    std::vector<std::size_t> Slots;

    KeptPostfix Signs[2]; // for a value of zero or above, and for one below zero
    ValueBuffers Values;

    // A rewrite that raises keeps nothing, and raises again at the next point.
    void Rewrite(const TManageFun& Funs) {
        Registry = 0;
        for (KeptPostfix& Sign : Signs) Sign.Status = KeptPostfix::State::Untried;
        WriteMulSignsWithSlots(Exp, Pieces, Slots);
        Registry = Funs.Serial();
    }

    // The point the way the text alone goes.
    [[gnu::noinline]] double Plain(double X) const {
        char Text[PlainTextMax + 2];
        return CalcExp(Substitute(Pieces, Slots, {Text, WriteValueOfX(X, Text)}));
    }

    // The point from the kept postfix. Called last, it leaves no frame of At's behind: an entry
    // point that raises unwinds this frame alone, whose unwinding instructions are few.
    [[gnu::noinline]] double Point(const TManageFun& Funs, KeptPostfix& Sign, double X) {
        // The digits d are read as the number text of the magnitude reads back, which needs
        // no text but next to the limits of the double range.
        double Digits;
        if (HeldNumberText(std::fabs(X), Digits)) [[likely]] {
            for (const std::size_t I : Sign.ValueAt) Sign.Operands[I] = Operand(Digits, true);
            return Evaluate(Funs, Sign.Work.Postfix, Values,
                            [&](std::size_t I) { return Sign.Operands[I]; });
        }
        return AtText(Funs, Sign, X);
    }

    // The point from the kept postfix with the digits of the value as text, read where the
    // operator takes them.
    [[gnu::noinline]] double AtText(const TManageFun& Funs, KeptPostfix& Sign, double X) {
        char Text[PlainTextMax + 2];
        const std::string_view Value(Text, WriteValueOfX(X, Text));
        const std::size_t Start = DigitsStart(Value);
        for (const std::size_t I : Sign.ValueAt)
            Sign.Operands[I] = Operand(Value.substr(Start, Value.size() - Start - 1));
        return Evaluate(Funs, Sign.Work.Postfix, Values,
                        [&](std::size_t I) { return Sign.Operands[I]; });
    }

    // Converts the text of the value once for its sign. An exception leaves the sign untried:
    // it is what the conversion of the point's text raises, and each point raises it again.
    [[gnu::noinline]] void Convert(KeptPostfix& Sign, double X) {
        char Text[PlainTextMax + 2];
        const std::string_view Value(Text, WriteValueOfX(X, Text));
        Sign.Source = Substitute(Pieces, Slots, Value);
        Conversion& C = Sign.Work;
        C.Tokens.clear();
        if (!SplitUnchanged(Sign.Source, C.Tokens)) {
            Sign.Status = KeptPostfix::State::LongWay;
            return;
        }
        ConvertTokens(C.Tokens, C.Operators, C.Postfix);
        Sign.Operands.assign(C.Postfix.size(), Operand(std::string_view()));
        Sign.ValueAt.clear();
        const std::string_view Source = Sign.Source;
        for (std::size_t I = 0; I < C.Postfix.size(); ++I) {
            const Token& T = C.Postfix[I];
            if (T.Kind != TokenKind::Number) continue;
            if (IsValue(T, Source, Value.size(), DigitsStart(Value)))
                Sign.ValueAt.push_back(I);
            else
                Sign.Operands[I] = ReadOnce(T.Text);
        }
        Sign.Status = KeptPostfix::State::Kept;
    }

    // Whether a number of the text is the value of X, written at one of the slots.
    bool IsValue(const Token& T, std::string_view Source, std::size_t ValueLength,
                 std::size_t Digits) const {
        if (!Within(T.Text, Source)) return false;
        const auto At = static_cast<std::size_t>(T.Text.data() - Source.data());
        for (std::size_t Slot = 0; Slot < Slots.size(); ++Slot) {
            if (At == Slots[Slot] + Slot * ValueLength + Digits) return true;
        }
        return false;
    }
};

CurveValues::CurveValues(std::string_view Exp) : FKept(std::make_unique<Kept>()) {
    FKept->Exp.assign(Exp);
}

CurveValues::~CurveValues() = default;

double CurveValues::At(double X) {
    Kept& K = *FKept;
    const TManageFun& Funs = Registry();
    if (K.Registry != Funs.Serial()) K.Rewrite(Funs);
    // INF and NAN are names, not digits.
    if (!std::isfinite(X)) return K.Plain(X);
    // The value's text is "(d)", or "(-d)" for a value below zero (a zero of either sign is
    // written "0").
    KeptPostfix& Sign = K.Signs[std::signbit(X) && X != 0];
    if (Sign.Status == KeptPostfix::State::Untried) K.Convert(Sign, X);
    if (Sign.Status != KeptPostfix::State::Kept) return K.Plain(X);
    return K.Point(Funs, Sign, X);
}
