// A text held in a record with room for at most 255 bytes; what is assigned beyond that is cut
// off, as the fixed-size string type of the original records does, but never in the middle of
// a UTF-8 character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class TShortString {
public:
    static constexpr std::size_t MaxLength = 255;

    TShortString() = default;
    TShortString(std::string_view S) : FText(S.substr(0, CutAt(S))) {}
    TShortString(const std::string& S) : TShortString(std::string_view(S)) {}
    TShortString(const char* S) : TShortString(std::string_view(S)) {}

    const std::string& str() const { return FText; }
    operator std::string_view() const { return FText; }
    std::size_t size() const { return FText.size(); }
    bool empty() const { return FText.empty(); }

    bool operator==(const TShortString&) const = default;

private:
    // Continuation bytes of UTF-8 are 10xxxxxx: the cut backs off to the start of a character.
    static std::size_t CutAt(std::string_view S) {
        if (S.size() <= MaxLength) return S.size();
        std::size_t End = MaxLength;
        while (End > 0 && (static_cast<unsigned char>(S[End]) & 0xC0) == 0x80) --End;
        return End;
    }

    std::string FText;
};
