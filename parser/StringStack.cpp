#include "EngineInternals.h"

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
