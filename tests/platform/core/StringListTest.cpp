/*
 * Checks how a string list looks up, indexes, edits and copies its lines, and what trimming strips
 * from a string. Most list cases get their data from ListOf and then compare indices, counts or
 * contents, so the position in the braces is the index expected later. The trim cases run through
 * a table of inputs and results.
 */
#include "Strings.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

namespace {

TStringList ListOf(std::initializer_list<const char*> Lines) {
    TStringList List;
    for (const char* Line : Lines) List.Add(Line);
    return List;
}

TEST(StringList, IndexOfIgnoresLetterCaseAndTakesTheFirstMatch) {
    // Three spellings of one word stand at 1, 2 and 3. "rOuNd" equals none of them byte for byte
    // and still gives 1, the lowest match.
    const TStringList List = ListOf({"sin", "round", "ROUND", "Round", "x"});
    EXPECT_EQ(List.IndexOf("round"), 1);
    EXPECT_EQ(List.IndexOf("rOuNd"), 1);
    EXPECT_EQ(List.IndexOf("SIN"), 0);
    EXPECT_EQ(List.IndexOf("X"), 4);
    EXPECT_EQ(List.IndexOf("rounds"), -1);
    EXPECT_EQ(List.IndexOf(""), -1);
}

TEST(StringList, IndexOfComparesNonLetterBytesExactly) {
    // Only ASCII letters fold; the bytes of other characters must match as they are.
    const TStringList List = ListOf({"取整", "[", "{"});
    // "[" is 0x5B and "{" is 0x7B, the same 0x20 apart as "A" and "a". Folding by that bit alone
    // would find "{" at 1 instead of 2.
    EXPECT_EQ(List.IndexOf("取整"), 0);
    EXPECT_EQ(List.IndexOf("{"), 2);
    EXPECT_EQ(List.IndexOf("["), 1);
}

TEST(StringList, IndexOutOfRangeRaisesTheListIndexError) {
    TStringList List = ListOf({"a", "b"});
    EXPECT_THROW(List.Strings(2), EStringListError);
    EXPECT_THROW(List.Strings(-1), EStringListError);
    EXPECT_THROW(List.Delete(2), EStringListError);
    TStringList Empty;
    EXPECT_THROW(Empty.Strings(0), EStringListError);
    EXPECT_THROW(Empty.Strings(-1), EStringListError);
    // EXPECT_THROW cannot look at the message, so this case catches the exception itself.
    try {
        List.Strings(5);
        FAIL() << "no exception";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message, "List index out of bounds (5)");
    }
}

TEST(StringList, AddDeleteAssignAndClearKeepOrderAndDuplicates) {
    TStringList List = ListOf({"-", "3", "-", "3"});
    EXPECT_EQ(List.Count(), 4);
    EXPECT_EQ(List.Add("7"), 4);
    // Takes out the first "3", so the later lines move down by one: "-", "-", "3", "7".
    List.Delete(1);
    ASSERT_EQ(List.Count(), 4);
    EXPECT_EQ(List[0], "-");
    EXPECT_EQ(List[1], "-");
    EXPECT_EQ(List[2], "3");
    EXPECT_EQ(List[3], "7");

    TStringList Copy = ListOf({"old"});
    Copy.Assign(List);
    EXPECT_EQ(Copy.Lines(), List.Lines());
    List.Clear();
    EXPECT_EQ(List.Count(), 0);
    EXPECT_EQ(Copy.Count(), 4) << "assign copies, it does not share";
}

TEST(StringList, ThroughTheInterfaceAddIsTheListsOwn) {
    TStringList List;
    TStrings& Interface = List;
    Interface.Add("line");
    ASSERT_EQ(List.Count(), 1);
    EXPECT_EQ(List[0], "line");
}

TEST(Trim, DropsEveryCharacterOfCode32OrLessAtBothEnds) {
    struct Case {
        std::string In, Out;
    };
    // The entry with zero bytes passes its length, 3, because a plain literal would end at the
    // first zero.
    const Case Cases[] = {
        {"", ""},           {"   ", ""},
        {" 2X+3 ", "2X+3"}, {"\t\r\n x \x01\x1f", "x"},
        {"a b", "a b"},     {std::string("\0z\0", 3), "z"},
        {"\x7f", "\x7f"}, // DEL is above 32
        {"　X", "　X"},   // the full-width blank is not trimmed
    };
    for (const Case& C : Cases) EXPECT_EQ(Trim(C.In), C.Out) << "input: " << C.In;
}

} // namespace
