#include "EngineInternals.h"

#include <algorithm>

namespace {

struct Buffers {
    std::string Work;
    engine::TokenViews Tokens;
};

// Whether a "*" goes between the adjacent tokens T and U. The tests have no side effects, so
// only those that decide are asked.
bool NeedsSign(const TManageFun& Funs, std::string_view T, std::string_view U) {
    const auto OpensFactor = [&] { return U == "(" || U == "X" || Funs.IsFun(U); };
    if (T == ")") return OpensFactor() || engine::IsNumberToken(U);
    if (engine::IsNumberToken(T)) return OpensFactor();
    if (T == "X") return OpensFactor() || engine::IsNumberToken(U);
    return false;
}

} // namespace

void engine::WriteMulSigns(std::string_view Exp, std::string& Out) {
    const TManageFun& Funs = Registry();
    const Reused<Buffers> B;

    // Blanks set the variable apart from the letters and digits around it, so that it becomes
    // a token of its own even inside a name; square and curly brackets are parentheses.
    std::string& Work = B->Work;
    Work.resize(3 * Exp.size());
    char* W = Work.data();
    for (const char C : Exp) {
        switch (C) {
        case 'X':
            *W++ = ' ';
            *W++ = 'X';
            *W++ = ' ';
            break;
        case '[':
        case '{':
            *W++ = '(';
            break;
        case ']':
        case '}':
            *W++ = ')';
            break;
        default:
            *W++ = C;
        }
    }
    Work.resize(static_cast<std::size_t>(W - Work.data()));

    TokenViews& Tokens = B->Tokens;
    Tokens.clear();
    Tokenize(Work, Tokens);
    if (Tokens.empty()) {
        // The last token is read at index -1 of the empty list, which the line list refuses.
        static const TStringList NoTokens;
        NoTokens.Strings(-1);
    }

    // Tokens are joined directly: every blank is gone from the result.
    Out.resize(Work.size() + Tokens.size());
    char* O = Out.data();
    for (std::size_t I = 0; I < Tokens.size(); ++I) {
        O = std::copy(Tokens[I].begin(), Tokens[I].end(), O);
        if (I + 1 < Tokens.size() && NeedsSign(Funs, Tokens[I], Tokens[I + 1])) *O++ = '*';
    }
    Out.resize(static_cast<std::size_t>(O - Out.data()));
}

std::string AddMulSign(std::string_view Exp) {
    std::string Out;
    engine::WriteMulSigns(Exp, Out);
    return Out;
}
