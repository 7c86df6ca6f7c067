#include "EngineInternals.h"
#include "NumberText.h"

#include <algorithm>
#include <cstring>

std::vector<std::string> TStackLines::Lines() const {
    std::vector<std::string> Result;
    Result.reserve(FEnds.size());
    for (int I = 0; I < Count(); ++I) Result.emplace_back((*this)[I]);
    return Result;
}

void TStringStack::PushGrowing(std::string_view S) {
    std::string& Text = FList.FText;
    const std::size_t Used = FList.FEnds.empty() ? 0 : FList.FEnds.back();
    const std::size_t End = Used + S.size();
    // The text may be a view of this very buffer (an element, or a popped one): keep it apart
    // while the buffer moves.
    const std::string Copy(S);
    Text.resize(std::max(End, 2 * Text.size()));
    std::memcpy(Text.data() + Used, Copy.data(), Copy.size());
    FList.FEnds.push_back(End);
    ++FCount;
}

void engine::Empty(TStringStack& Stack) {
    Stack.FList.FEnds.clear();
    Stack.FCount = 0;
}

void engine::PushNumber(TStringStack& Stack, double Value) {
    std::string& Text = Stack.FList.FText;
    std::vector<std::size_t>& Ends = Stack.FList.FEnds;
    const std::size_t Used = Ends.empty() ? 0 : Ends.back();
    if (Text.size() - Used < FloatTextMax)
        Text.resize(std::max(Used + FloatTextMax, 2 * Text.size()));
    Ends.push_back(Used + FloatToText(Value, Text.data() + Used));
    ++Stack.FCount;
}
