// A text held in a record with room for at most 255 bytes; what is assigned beyond that is cut
// off, as the fixed-size string type of the original records does.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class TShortString {
public:
    static constexpr std::size_t MaxLength = 255;

    TShortString() = default;
    TShortString(std::string_view S) : FText(S.substr(0, MaxLength)) {}
    TShortString(const std::string& S) : TShortString(std::string_view(S)) {}
    TShortString(const char* S) : TShortString(std::string_view(S)) {}

    const std::string& str() const { return FText; }
    operator std::string_view() const { return FText; }
    std::size_t size() const { return FText.size(); }
    bool empty() const { return FText.empty(); }

    bool operator==(const TShortString&) const = default;

private:
    std::string FText;
};
