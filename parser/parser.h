// The expression engine: reads an expression in X and computes its value through the
// operators and functions of the function library.
//
// Every stage works on text. Operands and intermediate results travel as number text, so each
// result is rounded to 15 significant digits before it is used again (1/3*3 gives
// 0.999999999999999). Which names are functions, how many operands they take, how tightly they
// bind and which entry point computes them comes from the library's list through the registry.
#pragma once

#include "AsciiCase.h"
#include "Exceptions.h"
#include "Library.h"
#include "Strings.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The expression error: an illegal character, or a symbol that the registry does not hold. The
// plotter aborts a whole drawing on it, while any other exception only skips one point.
class QUORVEL_VISIBLE FunError : public Exception {
public:
    using Exception::Exception;
};

// The elements of a stack of texts, bottom first, kept end to end in one buffer: pushing a
// text costs no allocation of its own, and a stack that is used again keeps its buffer.
class TStackLines {
public:
    int Count() const { return static_cast<int>(FEnds.size()); }
    // Element Index, 0 being the bottom; the view stays valid until the next push.
    std::string_view operator[](int Index) const {
        const auto I = static_cast<std::size_t>(Index);
        const std::size_t Start = I == 0 ? 0 : FEnds[I - 1];
        return {FText.data() + Start, FEnds[I] - Start};
    }
    // A copy of every element, bottom first.
    std::vector<std::string> Lines() const;

    // What the stack does with its elements.
    std::string_view back() const { return (*this)[Count() - 1]; }
    void pop_back() { FEnds.pop_back(); } // the bytes stay until the next push overwrites them
    void push_back(std::string_view S) {
        // Every stage pushes a few short texts per token, so the common case, room enough in
        // the buffer, is done in place.
        const std::size_t Used = FEnds.empty() ? 0 : FEnds.back();
        if (S.size() > FText.size() - Used) return PushGrowing(S);
        // The text may be a popped element, whose bytes start at or after Used: copied from
        // the front, each byte is read before anything is written over it.
        char* const To = FText.data() + Used;
        for (std::size_t I = 0; I < S.size(); ++I) To[I] = S[I];
        FEnds.push_back(Used + S.size());
    }

private:
    void PushGrowing(std::string_view S);

    std::string FText;              // the elements end to end; in use up to FEnds.back()
    std::vector<std::size_t> FEnds; // where each element ends in FText
};

// What every stack of the engine answers for a missing element: the element of this text,
// which is no bracket, no symbol of the function list and no number.
inline constexpr std::string_view MissingElement = "NONE";

// A stack that never fails: reading a missing element answers the element that the text "NONE"
// makes. An element is a text, alone or with what the stack's user has worked out about it, and
// Element's constructor from a text alone makes it; List holds the elements, bottom first.
template <typename Element, typename List = std::vector<Element>>
class TStack {
public:
    void Push(const Element& E) {
        FList.push_back(E);
        ++FCount;
    }
    // The top element, removed; for TStringStack, like the views of Peek, the view stays valid
    // until the next push onto this stack.
    Element Pop() {
        if (FCount == 0) return Element(MissingElement);
        const Element Top = FList.back();
        FList.pop_back();
        --FCount;
        return Top;
    }
    // The top element, or the one under it, left in place.
    Element Peek() const { return FCount == 0 ? Element(MissingElement) : At(FCount - 1); }
    Element PeekSecond() const { return FCount < 2 ? Element(MissingElement) : At(FCount - 2); }

    // Number of elements, always FList's count; the callers read both directly.
    int FCount = 0;
    List FList;

private:
    Element At(int Index) const { return FList[static_cast<std::size_t>(Index)]; }
};

// The stack of texts: its elements are copies of the texts pushed, stored exactly as pushed.
using TStringStack = TStack<std::string_view, TStackLines>;

// The registry of the library's operators and functions, built once from the list that the
// library's GetFunList fills: seven lines per record (separator, symbol, kind, operand count,
// entry-point name, description, priority). The columns are parallel, entry i being record i.
class TManageFun {
public:
    // Raises EConvertError when an operand count or priority line is not an integer.
    explicit TManageFun(const TStringList& List);
    TManageFun(const TManageFun&) = delete;
    TManageFun& operator=(const TManageFun&) = delete;

    // Every look-up takes the first entry whose symbol equals the argument without regard to
    // letter case; an entry that repeats an earlier symbol never answers.

    // True when the symbol is listed with a kind other than "F"; false for operators and for
    // symbols that are not listed.
    bool IsFun(std::string_view Symbol) const {
        const int I = Find(Symbol);
        return I >= 0 && FIsFun[static_cast<std::size_t>(I)];
    }
    // These three raise FunError("字符或表达式有误......") for a symbol that is not listed.
    int GetPri(std::string_view Symbol) const;
    int GetArgCount(std::string_view Symbol) const;
    const std::string& GetProcName(std::string_view Symbol) const;

    // Index of the first entry holding the symbol, or -1: what each look-up above asks first.
    int Find(std::string_view Symbol) const {
        if (Symbol.size() == 1) return FSingle[FoldedCase(Symbol[0])];
        return FindLong(Symbol);
    }

    // A number that no other registry of the process has had: what is worked out from a
    // registry and kept is known by it.
    std::uint64_t Serial() const { return FSerial; }

    int FCount = 0;
    std::unique_ptr<bool[]> FIsFun;
    std::vector<int> FArgCount;
    TStringList FNames;
    TStringList FProcNames;
    TStringList FComments;
    std::vector<int> FPri;

private:
    int FindLong(std::string_view Symbol) const;
    void BuildIndex();

    // The first entry of each symbol, found without a scan of every symbol: one-character
    // symbols (most operators) by their lower-case byte, longer ones through an open-addressed
    // table keyed by the lower-case symbol. A slot holds the first eight lower-case bytes of
    // its symbol packed into one number beside the length, so that a probe compares two
    // numbers; only a symbol longer than that is compared in full, with its key in FKeys.
    // -1 marks no entry or a free slot.
    struct Slot {
        std::uint64_t Head = 0;
        std::size_t Length = 0;
        int Entry = -1;
    };
    std::array<int, 256> FSingle;
    std::vector<Slot> FSlots;
    std::vector<std::string> FKeys;
    unsigned FMask = 0;
    std::uint64_t FSerial = 0;
};

// The registry and the loaded function library; set by the binding only (LibraryBinding.h),
// never released.
extern TManageFun* FunManager;
extern HMODULE LibHandle;

// Character classes of the tokenizer.
bool IsNumChar(char C);      // "." and the digits
bool IsLetterChar(char C);   // ASCII letters
bool IsOperatorChar(char C); // ( ) * + , - / = \ ^

// Cuts the text into tokens (numbers, names, operator characters and comparison signs) and
// puts them in Tokens in place of what it held. Blanks separate tokens; any other character
// outside the classes, "<" and ">" raises FunError("字符不合法......").
void SplitExp(std::string_view Exp, TStringList& Tokens);

// True when the whole text reads as a decimal number.
bool IsNumber(std::string_view Token);

// Writes out implied multiplications (2X+3 gives 2*X+3), turns square and curly brackets into
// parentheses and drops every blank. A text without tokens raises EStringListError.
std::string AddMulSign(std::string_view Exp);

// Converts the expression to postfix, one token per line of Output, which is replaced only
// when the conversion is complete.
void ExpToPostfix(std::string_view Exp, TStringList& Output);

// The value of an expression that holds numbers only, computed through the library's entry
// points. Raises FunError for an illegal character or an unknown symbol, and an ordinary
// exception for missing operands, a missing entry point or an arithmetic fault.
double CalcExp(std::string_view Exp);

// The expression with implied multiplications written out and every upper-case X replaced by
// the value in parentheses, written positionally: 2X+3 at -0.5 gives 2*(-0.5)+3.
std::string ReplaceX(std::string_view Exp, double X);

// The values of one expression along a curve: At(X) gives what CalcExp(ReplaceX(Exp, X)) gives,
// raises what that raises, and shows the same messages. Only X changes from one point to the
// next, so the object keeps the rewrite of the expression and, for each sign of X, the postfix
// of the first text made from it, which the texts of that sign share but for the value's
// digits; what it keeps follows every change of the registry. It belongs to the loop over the
// points of one curve.
class CurveValues {
public:
    explicit CurveValues(std::string_view Exp);
    ~CurveValues();
    CurveValues(const CurveValues&) = delete;
    CurveValues& operator=(const CurveValues&) = delete;

    double At(double X);

private:
    struct Kept;
    std::unique_ptr<Kept> FKept;
};

// The expression of a template line "label expression": the part of the trimmed line after its
// first blank (code 32), trimmed; the empty text when the trimmed line holds no blank. A tab or
// a full-width blank does not separate.
std::string GetTemplateExp(std::string_view Line);
