// Filling a line list from a text and from a file.
#include "CodePage.h"
#include "Strings.h"

#include <fstream>

namespace {

std::string ReadWholeFile(const std::string& FileName) {
    std::ifstream File(FileName, std::ios::binary);
    if (!File) throw EFOpenError("Cannot open file \"" + FileName + "\"");
    std::string Bytes;
    char Buffer[65536];
    while (File.read(Buffer, sizeof Buffer) || File.gcount() > 0)
        Bytes.append(Buffer, static_cast<std::size_t>(File.gcount()));
    // A folder opens like a file and fails only when it is read.
    if (File.bad()) throw EFOpenError("Cannot read file \"" + FileName + "\"");
    return Bytes;
}

} // namespace

void TStringList::SetText(std::string_view Text) {
    FLines.clear();
    Text = Text.substr(0, Text.find('\0'));
    std::size_t Start = 0;
    while (Start < Text.size()) {
        const std::size_t End = Text.find_first_of("\r\n", Start);
        if (End == std::string_view::npos) {
            FLines.emplace_back(Text.substr(Start));
            return;
        }
        FLines.emplace_back(Text.substr(Start, End - Start));
        Start = End + 1;
        if (Text[End] == '\r' && Start < Text.size() && Text[Start] == '\n') ++Start;
    }
}

void TStringList::LoadFromFile(const std::string& FileName) {
    SetText(Cp936ToUtf8(ReadWholeFile(FileName)));
}
