#include "EngineInternals.h"
#include "NumberText.h"

namespace {

using namespace engine;

// Calls Emit with each token of Text, in order, as a view of Text. A token ends where the
// character after it no longer continues it (past the last character nothing does), so each
// token is one run of adjacent characters and is read in one go:
// - digits and points, or letters, run together;
// - "<" takes a following "=" or ">", and "<>" a further "=";
// - ">" takes a following "=";
// - every operator character stands alone.
template <typename Sink>
void Scan(std::string_view Text, Sink&& Emit) {
    const std::size_t Length = Text.size();
    const auto At = [&](std::size_t I) { return I < Length ? Text[I] : '\0'; };
    std::size_t I = 0;
    while (I < Length) {
        const std::size_t Start = I;
        const unsigned char Class = ClassOf(Text[I]);
        ++I;
        switch (Class) {
        case Blank:
            continue;
        case Num:
        case Letter:
            while (I < Length && ClassOf(Text[I]) == Class) ++I;
            break;
        case Operator:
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
        default:
            throw FunError(IllegalCharacter);
        }
        Emit(Text.substr(Start, I - Start));
    }
}

} // namespace

bool IsNumChar(char C) { return ClassOf(C) == Num; }

bool IsLetterChar(char C) { return ClassOf(C) == Letter; }

bool IsOperatorChar(char C) { return ClassOf(C) == Operator; }

void SplitExp(std::string_view Exp, TStringList& Tokens) {
    Tokens.Clear();
    Scan(Exp, [&](std::string_view Token) { Tokens.Add(Token); });
}

void engine::Tokenize(std::string_view Text, TokenViews& Tokens) {
    Scan(Text, [&](std::string_view Token) { Tokens.push_back(Token); });
}

bool IsNumber(std::string_view Token) { return engine::IsNumberToken(Token); }

bool engine::IsNumberText(std::string_view Token) {
    long double Value;
    return TryStrToFloat(Token, Value);
}
