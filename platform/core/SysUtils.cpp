/*
 * Trims text by narrowing two bounds, then copying once.
 */
#include "SysUtils.h"

namespace {

// Without the cast, UTF-8 bytes would be negative where char is signed and get trimmed.
inline bool IsBlankOrControl(char C) { return static_cast<unsigned char>(C) <= 32; }

} // namespace

std::string Trim(std::string_view S) {
    std::size_t Begin = 0;
    std::size_t End = S.size();
    while (Begin < End && IsBlankOrControl(S[Begin])) ++Begin;
    while (End > Begin && IsBlankOrControl(S[End - 1])) --End;
    return std::string(S.substr(Begin, End - Begin));
}
