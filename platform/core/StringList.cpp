/*
 * Keeps the lines in one vector: adding returns the index of the new last line, and searching
 * compares texts of equal length byte by byte after folding case.
 */
#include "AsciiCase.h"
#include "Strings.h"

#include <utility>

bool SameText(std::string_view A, std::string_view B) {
    if (A.size() != B.size()) return false;
    for (std::size_t I = 0; I < A.size(); ++I) {
        if (FoldedCase(A[I]) != FoldedCase(B[I])) return false;
    }
    return true;
}

int TStringList::Add(const std::string& S) {
    FLines.push_back(S);
    return Count() - 1;
}

int TStringList::Add(std::string&& S) {
    FLines.push_back(std::move(S));
    return Count() - 1;
}

void TStringList::IndexError(int Index) {
    throw EStringListError("List index out of bounds (" + std::to_string(Index) + ")");
}

const std::string& TStringList::Strings(int Index) const {
    // The check comes before the cast, which would turn -1 into a huge index.
    if (Index < 0 || Index >= Count()) IndexError(Index);
    return FLines[static_cast<std::size_t>(Index)];
}

void TStringList::Delete(int Index) {
    if (Index < 0 || Index >= Count()) IndexError(Index);
    // Later lines move down by one, so indexes held past this point go stale.
    FLines.erase(FLines.begin() + Index);
}

int TStringList::IndexOf(std::string_view S) const {
    for (std::size_t I = 0; I < FLines.size(); ++I) {
        if (SameText(FLines[I], S)) return static_cast<int>(I);
    }
    return -1;
}
