#include "EngineInternals.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::string_view Missing = "NONE";

} // namespace

std::vector<std::string> TStackLines::Lines() const {
    std::vector<std::string> Result;
    Result.reserve(FEnds.size());
    for (int I = 0; I < Count(); ++I) Result.emplace_back((*this)[I]);
    return Result;
}

void TStringStack::Push(std::string_view S) {
    std::string& Text = FList.FText;
    const std::size_t Used = FList.FEnds.empty() ? 0 : FList.FEnds.back();
    const std::size_t End = Used + S.size();
    if (End > Text.size()) {
        // The text may be a view of this very buffer (a popped element): keep it apart while
        // the buffer moves.
        const bool Own = S.data() >= Text.data() && S.data() < Text.data() + Text.size();
        const std::string Copy(Own ? S : std::string_view());
        Text.resize(std::max(End, 2 * Text.size()));
        if (Own) S = Copy;
        std::memcpy(Text.data() + Used, S.data(), S.size());
    } else if (!S.empty()) {
        // The text may be an element of this stack, or a popped one overlapping its new place.
        std::memmove(Text.data() + Used, S.data(), S.size());
    }
    FList.FEnds.push_back(End);
    ++FCount;
}

std::string_view TStringStack::Pop() {
    if (FCount == 0) return Missing;
    const std::string_view Top = FList[FCount - 1];
    // The bytes stay where they are until the next push overwrites them.
    FList.FEnds.pop_back();
    --FCount;
    return Top;
}

std::string_view TStringStack::Peek() const {
    if (FCount == 0) return Missing;
    return FList[FCount - 1];
}

std::string_view TStringStack::PeekSecond() const {
    if (FCount < 2) return Missing;
    return FList[FCount - 2];
}

void engine::Empty(TStringStack& Stack) {
    Stack.FList.FEnds.clear();
    Stack.FCount = 0;
}
