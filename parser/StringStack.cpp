#include "parser.h"

#include <algorithm>
#include <cstring>

std::vector<std::string> TStackLines::Lines() const {
    std::vector<std::string> Result;
    Result.reserve(FEnds.size());
    for (int I = 0; I < Count(); ++I) Result.emplace_back((*this)[I]);
    return Result;
}

void TStackLines::PushGrowing(std::string_view S) {
    const std::size_t Used = FEnds.empty() ? 0 : FEnds.back();
    const std::size_t End = Used + S.size();
    // The text may be a view of this very buffer (an element, or a popped one): keep it apart
    // while the buffer moves.
    const std::string Copy(S);
    FText.resize(std::max(End, 2 * FText.size()));
    std::memcpy(FText.data() + Used, Copy.data(), Copy.size());
    FEnds.push_back(End);
}
