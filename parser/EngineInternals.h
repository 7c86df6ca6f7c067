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
#include <vector>

namespace engine {

inline constexpr const char* IllegalCharacter = "字符不合法......";
inline constexpr const char* UnknownSymbol = "字符或表达式有误......";
inline constexpr const char* TooManyOperands = "函数元个数超过要求值......";

using TokenViews = std::vector<std::string_view>;

enum : unsigned char { Illegal, Blank, Num, Letter, Operator, Less, Greater };

// The tokenizer's class of every byte, so that each character is decided by one look-up.
inline constexpr std::array<unsigned char, 256> Classes = [] {
    std::array<unsigned char, 256> T{};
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

inline unsigned char ClassOf(char C) { return Classes[static_cast<unsigned char>(C)]; }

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

// SplitExp into views of Text, appended to Tokens; raises FunError at an illegal character.
void Tokenize(std::string_view Text, TokenViews& Tokens);

// AddMulSign into Out, which must not overlap Exp.
void WriteMulSigns(std::string_view Exp, std::string& Out);

// The sign fix-up that opens the postfix conversion: a leading sign, and a sign right after
// "(", become an operation on an inserted 0, so -X gives 0-X and (-3) gives (0-3).
std::string FixSigns(std::string_view Exp);

// ExpToPostfix onto the caller's output stack, which it empties first and leaves in any state
// when an exception leaves.
void ConvertToPostfix(std::string_view Exp, TStringStack& Output);

// The value of a postfix list, computed through the library: the second half of CalcExp.
double Evaluate(const TStackLines& Postfix);

} // namespace engine
