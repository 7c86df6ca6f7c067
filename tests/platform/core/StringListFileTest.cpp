// Line lists filled from a text and from a file in code page 936.
#include "CodePage.h"
#include "Strings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// A file of exactly the given bytes, removed with its folder at the end of the test.
class TextFile {
public:
    explicit TextFile(std::string_view Bytes) {
        std::string Pattern = (std::filesystem::temp_directory_path() / "lines-XXXXXX").string();
        FFolder = mkdtemp(Pattern.data());
        std::ofstream(Path(), std::ios::binary)
            .write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    }
    ~TextFile() { std::filesystem::remove_all(FFolder); }
    std::string Path() const { return (FFolder / "template.txt").string(); }
    std::filesystem::path Folder() const { return FFolder; }

private:
    std::filesystem::path FFolder;
};

Lines Loaded(std::string_view Bytes) {
    TextFile File(Bytes);
    TStringList List;
    List.Add("old");
    List.LoadFromFile(File.Path());
    return List.Lines();
}

} // namespace

TEST(StringListText, SplitsAtEveryKindOfLineEnd) {
    const struct {
        std::string Text;
        Lines Expected;
    } Cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},     // a last line without a line end
        {"a\n\rb", {"a", "", "b"}}, // LF CR is two line ends
        {"a\r\r\nb", {"a", "", "b"}},
        {"\r\n\r\n", {"", ""}}, // empty lines are lines
        {"", {}},
        {std::string("a\nb\0c\nd", 7), {"a", "b"}}, // a byte 0 ends the text
        {std::string("\0a", 2), {}},
        {"a\tb \x01", {"a\tb \x01"}}, // other controls stay in the line
    };
    for (const auto& C : Cases) {
        TStringList List;
        List.Add("old");
        List.SetText(C.Text);
        EXPECT_EQ(List.Lines(), C.Expected) << C.Text;
    }
}

TEST(StringListFile, DecodesCodePage936AsItReads) {
    // "函数 2X+1", "正弦 sin(X)", "€" (0x80) and a full-width blank (A1 A1).
    EXPECT_EQ(Loaded("\xBA\xAF\xCA\xFD 2X+1\r\n\xD5\xFD\xCF\xD2 sin(X)\r\n\x80\xA1\xA1\r\n"),
              (Lines{"函数 2X+1", "正弦 sin(X)", "€\u3000"}));
    // A byte-order mark is read as the two characters that its bytes are in the code page.
    EXPECT_EQ(Loaded("\xEF\xBB\xBF"
                     "a\n"),
              Lines{"锘縜"});
    EXPECT_EQ(Loaded(""), Lines{});
}

TEST(StringListFile, EachByteThatStartsNoCharacterBecomesTheReplacementMark) {
    const struct {
        std::string Bytes;
        Lines Expected;
    } Cases[] = {
        {"\xFF", {"\uFFFD"}},
        {"a\xFF\xFF"
         "b",
         {"a\uFFFD\uFFFDb"}},
        {"\x81\x30"
         "1",
         {"\uFFFD01"}},                             // a lead byte before a byte that is no trail
        {"\xBA\n\xCA\xFD", {"\uFFFD", "数"}},       // nor is a line end
        {"end \xBA", {"end \uFFFD"}},               // cut off by the end of the file
        {std::string("\xBA\0\xFF", 3), {"\uFFFD"}}, // nor a byte 0, which still ends the text
        {"\xBA\xAF\xFF\xCA\xFD", {"函\uFFFD数"}},
    };
    for (const auto& C : Cases) EXPECT_EQ(Loaded(C.Bytes), C.Expected);
}

TEST(StringListFile, MissingOrUnreadableFileRaisesTheOpenErrorAndKeepsTheList) {
    TextFile File("a\n");
    for (const std::filesystem::path& Path : {File.Folder() / "missing.txt", File.Folder()}) {
        TStringList List;
        List.Add("old");
        EXPECT_THROW(List.LoadFromFile(Path.string()), EFOpenError) << Path;
        EXPECT_EQ(List.Lines(), Lines{"old"});
    }
}

TEST(CodePage936, DecodesLongTextsWholeAcrossTheConvertersBuffer) {
    std::string Bytes;
    std::string Expected;
    for (int I = 0; I < 5000; ++I) {
        Bytes += "\xBA\xAF";
        Expected += "函";
        if (I % 1000 == 999) {
            Bytes += "\xFF";
            Expected += "\uFFFD";
        }
    }
    EXPECT_EQ(Cp936ToUtf8(Bytes), Expected);
}
