// Feeds arbitrary bytes through the value path of the engine: the first line as the
// expression, the rest as the text of X. Every input must end in a value, a FunError or
// another Exception; anything else (a crash, a foreign exception, a sanitizer report, a leak)
// is a finding. Along the way it checks what must hold of every text the engine accepts.
#include "EngineSetup.h"
#include "NumberText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Require(bool Condition) {
    if (!Condition) std::abort();
}

// The tokens are the text without its blanks, cut into pieces: nothing is lost or added.
void CheckTokens(std::string_view Exp) {
    TStringList Tokens;
    try {
        SplitExp(Exp, Tokens);
    } catch (const FunError&) {
        return;
    }
    std::string Joined;
    for (const std::string& T : Tokens.Lines()) {
        Require(!T.empty() && T.find(' ') == std::string::npos);
        Joined += T;
    }
    std::string Blankless;
    for (const char C : Exp)
        if (C != ' ') Blankless += C;
    Require(Joined == Blankless);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    SetUpEngine();
    const std::string_view Input(reinterpret_cast<const char*>(Data), Size);
    const std::size_t Break = Input.find('\n');
    const std::string_view Exp = Input.substr(0, Break);
    const std::string_view XText = Break == std::string_view::npos ? "1" : Input.substr(Break + 1);

    long double Read;
    Require(IsNumber(XText) == TryStrToFloat(XText, Read));
    CheckTokens(Exp);

    try {
        const double X = StrToDouble(XText);
        const std::string Replaced = ReplaceX(Exp, X);
        // What the evaluation receives holds no variable, no blank and no other bracket.
        Require(Replaced.find_first_of("X []{}") == std::string::npos);
        (void)CalcExp(Replaced);
    } catch (const FunError&) {
    } catch (const Exception&) {
    }
    return 0;
}
