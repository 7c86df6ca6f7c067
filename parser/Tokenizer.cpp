/*
 * Gives the tokenizer's public calls as thin wrappers over the engine's character classes, token
 * scanner and number reader.
 */
#include "EngineInternals.h"
#include "NumberText.h"

using namespace engine;

bool IsNumChar(char C) { return ClassOf(C) == Num; }

bool IsLetterChar(char C) { return ClassOf(C) == Letter; }

bool IsOperatorChar(char C) { return ClassOf(C) == Operator; }

void SplitExp(std::string_view Exp, TStringList& Tokens) {
    Tokens.Clear();
    Scan<Classes>(Exp, [&](std::string_view Token, unsigned char) { Tokens.Add(Token); });
}

bool IsNumber(std::string_view Token) { return engine::IsNumberToken(Token); }

bool engine::IsNumberText(std::string_view Token) {
    // Left unset, since just the verdict counts: "1E400" passes, though no double holds it.
    long double Value;
    return TryStrToFloat(Token, Value);
}
