// Line lists.
//
// `TStrings` is the interface that crosses the library boundary: the function library appends
// through the virtual `Add`, so it needs no link to the program's implementation.
#pragma once

#include "Exceptions.h"

#include <string>
#include <string_view>
#include <vector>

class QUORVEL_VISIBLE TStrings {
public:
    virtual ~TStrings() = default;
    // Appends one line and returns its index.
    virtual int Add(const std::string& S) = 0;
};

// The platform's default line list: unsorted, duplicates kept, index-of without regard to
// letter case (ASCII letters; other bytes compare exactly), first match.
class TStringList : public TStrings {
public:
    TStringList() = default;

    int Add(const std::string& S) override;
    int Add(std::string&& S);
    int Add(std::string_view S) { return Add(std::string(S)); }
    int Add(const char* S) { return Add(std::string(S)); }

    // The line at Index; raises EStringListError outside 0..Count-1.
    const std::string& Strings(int Index) const;
    const std::string& operator[](int Index) const { return Strings(Index); }

    // Removes the line at Index; raises EStringListError outside 0..Count-1.
    void Delete(int Index);
    // Index of the first line equal to S without regard to letter case, or -1.
    int IndexOf(std::string_view S) const;
    int Count() const { return static_cast<int>(FLines.size()); }
    void Clear() { FLines.clear(); }
    void Assign(const TStringList& Source) { FLines = Source.FLines; }

    // The lines of the text in place of the list's: a line ends at CR LF, a lone LF or a lone
    // CR, a line end at the very end adds no line, empty lines stay, and a byte 0 ends the text.
    void SetText(std::string_view Text);
    // SetText of the whole file, whose bytes are in the system's code page 936, decoded to
    // UTF-8; no byte-order mark is recognised. Raises EFOpenError when it cannot be read.
    void LoadFromFile(const std::string& FileName);

    // Direct access for loops that never go out of range.
    const std::vector<std::string>& Lines() const { return FLines; }

private:
    [[noreturn]] static void IndexError(int Index);

    std::vector<std::string> FLines;
};

// Compares two texts without regard to the letter case of ASCII letters.
bool SameText(std::string_view A, std::string_view B);
