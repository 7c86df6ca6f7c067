// What the stages of the engine share among themselves and do not offer to their callers.
//
// The stages pass tokens as views into the text they were cut from, so that a point of a curve
// costs no copy of a token between tokenizing and converting.
#pragma once

#include "parser.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

inline constexpr const char* IllegalCharacter = "字符不合法......";
inline constexpr const char* UnknownSymbol = "字符或表达式有误......";
inline constexpr const char* TooManyOperands = "函数元个数超过要求值......";

enum : unsigned char {
    Illegal,
    Blank,
    Num,
    Letter,
    Operator,
    Less,
    Greater,
    Variable,
    Opening,
    Closing,
    Changed
};

using ClassTable = std::array<unsigned char, 256>;

// The tokenizer's class of every byte, so that each character is decided by one look-up.
inline constexpr ClassTable Classes = [] {
    ClassTable T{};
    T[' '] = Blank;
    for (const char C : std::string_view(".0123456789")) T[static_cast<unsigned char>(C)] = Num;
    for (int C = 'A'; C <= 'Z'; ++C) T[static_cast<std::size_t>(C)] = Letter;
    for (int C = 'a'; C <= 'z'; ++C) T[static_cast<std::size_t>(C)] = Letter;
    for (const char C : std::string_view("()*+,-/=\\^"))
        T[static_cast<unsigned char>(C)] = Operator;
    T['<'] = Less;
    T['>'] = Greater;
    return T;
}();

// The classes as the text reads after the character rewrite of implied multiplication, without
// the rewritten text being made: the blanks put around an upper-case X make it a token of its
// own, and square and curly brackets are parentheses.
inline constexpr ClassTable RewrittenClasses = [] {
    ClassTable T = Classes;
    T['X'] = Variable;
    T['['] = Opening;
    T['{'] = Opening;
    T[']'] = Closing;
    T['}'] = Closing;
    return T;
}();

// The classes for a text that the rewrite must leave as it is: a blank, an upper-case X or a
// square or curly bracket would be changed, so the scan stops there.
inline constexpr ClassTable UnchangedClasses = [] {
    ClassTable T = Classes;
    for (const char C : std::string_view(" X[]{}")) T[static_cast<unsigned char>(C)] = Changed;
    return T;
}();

inline unsigned char ClassOf(char C) { return Classes[static_cast<unsigned char>(C)]; }

// Calls Emit with each token of Text and its class, in order, the characters read by the
// classes of Table. A token ends where the character after it no longer continues it (past the
// last character nothing does), so each token is one run of adjacent characters, read in one go:
// - digits and points, or letters, run together;
// - "<" takes a following "=" or ">", and "<>" a further "=";
// - ">" takes a following "=";
// - every operator character, and a set-apart X, stands alone;
// - a square or curly bracket is given as the parenthesis it stands for, of the class Operator.
// Tokens are views of Text, brackets views of fixed texts. False when the scan stopped at a
// character of the class Changed, or when Emit, if it answers, answered false; an illegal
// character raises FunError.
template <const ClassTable& Table, typename Sink>
bool Scan(std::string_view Text, Sink&& Emit) {
    const std::size_t Length = Text.size();
    const auto At = [&](std::size_t I) { return I < Length ? Text[I] : '\0'; };
    const auto ClassAt = [&](std::size_t I) { return Table[static_cast<unsigned char>(Text[I])]; };
    std::size_t I = 0;
    while (I < Length) {
        const std::size_t Start = I;
        const unsigned char C = ClassAt(I);
        ++I;
        switch (C) {
        case Blank:
            continue;
        case Num:
        case Letter:
            while (I < Length && ClassAt(I) == C) ++I;
            break;
        case Operator:
        case Variable:
        case Opening:
        case Closing:
            break;
        case Less:
            if (At(I) == '=') {
                ++I;
            } else if (At(I) == '>') {
                ++I;
                if (At(I) == '=') ++I;
            }
            break;
        case Greater:
            if (At(I) == '=') ++I;
            break;
        case Changed:
            return false;
        default:
            throw FunError(IllegalCharacter);
        }
        const std::string_view Token = C == Opening   ? std::string_view("(")
                                       : C == Closing ? std::string_view(")")
                                                      : Text.substr(Start, I - Start);
        const unsigned char Class =
            C == Opening || C == Closing ? static_cast<unsigned char>(Operator) : C;
        if constexpr (std::is_same_v<decltype(Emit(Token, Class)), bool>) {
            if (!Emit(Token, Class)) return false;
        } else {
            Emit(Token, Class);
        }
    }
    return true;
}

// IsNumber by the number reader itself, for the texts that the quick test below leaves open.
bool IsNumberText(std::string_view Token);

// IsNumber. Every stage asks it of every token, so the common answers come without a
// conversion: a name, an operator or a comparison is never a number, and a run of digits
// with at most one point always is, up to a length whose value still lies well inside the
// range of long double (10^4000 and 10^-4000 do).
inline bool IsNumberToken(std::string_view Token) {
    constexpr std::size_t PlainNumberMax = 4000;
    if (Token.empty()) return false;
    const char First = Token.front();
    if (ClassOf(First) != Num) {
        // Only a sign, a blank or a byte outside the classes may open a number text; a lone
        // sign, the commonest of them here, is none.
        const bool Sign = First == '+' || First == '-';
        if (Sign ? Token.size() == 1 : ClassOf(First) != Illegal && First != ' ') return false;
        return IsNumberText(Token);
    }
    std::size_t Points = 0;
    for (const char C : Token) {
        if (ClassOf(C) != Num) return IsNumberText(Token);
        Points += C == '.';
    }
    if (Points > 1) return false;
    return Token.size() <= PlainNumberMax || IsNumberText(Token);
}

// The working buffers of one stage, kept from one call to the next: once they have grown to
// the size of the expression, drawing a curve allocates nothing in that stage. The caller
// empties them before use. A stage entered again while its buffers are in use (through a
// message box that runs its own evaluation) gets fresh buffers of its own for that call.
template <typename Buffers>
class Reused {
public:
    Reused() {
        Slot& Shared = SharedSlot();
        if (!Shared.Busy) {
            Shared.Busy = true;
            FShared = &Shared;
            FItem = &Shared.Item;
        } else {
            FLocal = std::make_unique<Buffers>();
            FItem = FLocal.get();
        }
    }
    ~Reused() {
        if (FShared != nullptr) FShared->Busy = false;
    }
    Reused(const Reused&) = delete;
    Reused& operator=(const Reused&) = delete;

    Buffers* operator->() const { return FItem; }
    Buffers& operator*() const { return *FItem; }

private:
    struct Slot {
        Buffers Item;
        bool Busy = false;
    };
    static Slot& SharedSlot() {
        thread_local Slot Shared;
        return Shared;
    }

    Slot* FShared = nullptr;
    std::unique_ptr<Buffers> FLocal;
    Buffers* FItem = nullptr;
};

// The registry that start-up built; raises an ordinary exception when there is none.
const TManageFun& Registry();

// Raises FunError for a symbol that the registry does not hold.
[[noreturn]] void RaiseUnknownSymbol();

// What a token may be on the left of a "*" that implied multiplication writes out: a ")", a
// number or the variable; after any other token none is written.
enum class Left : unsigned char { None, Close, Number, Variable };

// The rule of implied multiplication: whether a "*" goes between a token whose part on the left
// is T and the token U after it, which answers whether it is "(", the variable, a function of
// the registry and a number. The questions have no side effects, so only those that decide are
// asked.
template <typename Right>
bool NeedsSign(Left T, const Right& U) {
    if (T == Left::None) return false;
    if (U.IsOpen() || U.IsVariable() || U.IsFun()) return true;
    return T != Left::Number && U.IsNumber();
}

// AddMulSign into Out, which must not overlap Exp.
void WriteMulSigns(std::string_view Exp, std::string& Out);

// AddMulSign(Exp) with every X left out, into Pieces, and where each X stands in it, in order,
// into Slots: the text that ReplaceX gives is Pieces with the value written at every slot.
// Raises what AddMulSign raises, leaving both in any state.
void WriteMulSignsWithSlots(std::string_view Exp, std::string& Pieces,
                            std::vector<std::size_t>& Slots);

// The value of X as ReplaceX writes it, in parentheses, into Text, which holds PlainTextMax + 2
// bytes; its length.
std::size_t WriteValueOfX(double X, char* Text);

// The text that ReplaceX gives: Pieces with the value of X written at every slot.
std::string Substitute(std::string_view Pieces, const std::vector<std::size_t>& Slots,
                       std::string_view Value);

// The sign fix-up that opens the postfix conversion: a leading sign, and a sign right after
// "(", become an operation on an inserted 0, so -X gives 0-X and (-3) gives (0-3).
std::string FixSigns(std::string_view Exp);

// What the postfix conversion makes of a token, decided in the order in which it asks.
enum class TokenKind : unsigned char { Number, Open, Close, Comma, Function, Other };

// A token of the work text, with its kind and, for every token but a number, the registry
// entry of its text (-1 for none), found once when the token is read: the conversion and the
// evaluation ask the registry about the same token again and again.
struct Token {
    // An entry not yet looked up, as a token known by its text alone has it.
    static constexpr int NotLookedUp = -2;

    // A token known by its text alone, as a stack answers for a missing element: none of the
    // marks, and its entry is asked when it is needed.
    explicit Token(std::string_view T) : Text(T) {}
    Token(std::string_view T, TokenKind K, int E) : Text(T), Kind(K), Entry(E) {}

    std::string_view Text;
    TokenKind Kind = TokenKind::Other;
    int Entry = NotLookedUp;

    bool operator==(const Token&) const = default;
};
using TokenList = std::vector<Token>;
using TokenStack = TStack<Token>;

// The registry entry of a token's text, or -1.
inline int EntryOf(const TManageFun& Funs, const Token& T) {
    return T.Entry == Token::NotLookedUp ? Funs.Find(T.Text) : T.Entry;
}

// Whether a registry entry, as a token carries it, is a function.
inline bool IsFunAt(const TManageFun& Funs, int Entry) {
    return Entry >= 0 && Funs.FIsFun[static_cast<std::size_t>(Entry)];
}

inline bool IsFunToken(const TManageFun& Funs, const Token& T) {
    return IsFunAt(Funs, EntryOf(Funs, T));
}

// The tokens of the work text of ExpToPostfix, AddMulSign(FixSigns(Exp)), appended to Tokens,
// by way of the texts themselves: the signed text is left in Signed and the work text in Work,
// which the tokens are views of. Raises what AddMulSign raises.
void SplitRewritten(std::string_view Exp, std::string& Signed, std::string& Work,
                    TokenList& Tokens);

// The same without either text being made, for an expression whose signed text the rewrite
// gives back unchanged: one without blanks, square or curly brackets and upper-case X whose
// adjacent tokens call for no "*". The tokens of the signed text are then those of the work
// text; each 0 that the fix-up inserts is a token of its own, a view of a fixed text. False,
// with Tokens in any state, for every other expression (among them one without tokens), which
// must take the long way; raises FunError at an illegal character met before the scan could
// stop, as the rewrite does.
bool SplitUnchanged(std::string_view Exp, TokenList& Tokens);

// The conversion proper, from the tokens of the work text onto Output, with Operators as the
// operator stack; both are emptied first, and left in any state when an exception leaves. The
// output tokens are copies of the input tokens, viewing the same texts.
void ConvertTokens(const TokenList& Tokens, TokenStack& Operators, TokenList& Output);

// The working buffers of one conversion. The postfix tokens view the expression, the texts
// kept here or fixed texts, so they are good while both the expression and these buffers are.
struct Conversion {
    std::string Signed;
    std::string Work;
    TokenList Tokens;
    TokenStack Operators;
    TokenList Postfix;
};

// ExpToPostfix into Into.Postfix; the other buffers of Into are left in any state, as is
// Into.Postfix when an exception leaves.
void ConvertToPostfix(std::string_view Exp, Conversion& Into);

} // namespace engine
