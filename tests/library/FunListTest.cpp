/*
 * Calls GetFunList on string lists and checks the text it appends: 38 records of seven lines, so
 * line L of record R is at 7 * R + L. Within a record come a separator, the name, the kind, the
 * operand count, the entry point, a description and a digit from 0 to 3.
 */
#include "KelvaneLibrary.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Records every append, so that the test sees the calls the library makes.
class RecordingList : public TStringList {
public:
    // Appends matches Count only if the library adds each line through this virtual call.
    int Add(const std::string& S) override {
        ++Appends;
        return TStringList::Add(S);
    }
    int Appends = 0;
};

class FunList : public ::testing::Test {
protected:
    KelvaneLibrary Library;
    // Must stay declared after Library, because members are initialised in declaration order and
    // this one binds from it.
    KelvaneLibrary::FunList GetFunList = Library.Bind<KelvaneLibrary::FunList>("GetFunList");
};

TEST_F(FunList, HoldsThirtyEightRecordsOfSevenLinesAppendedOneByOne) {
    RecordingList List;
    GetFunList(&List);
    // Stops the test here on a mismatch, since the fixed indexes below need all 38 * 7 lines.
    ASSERT_EQ(List.Count(), 266);
    EXPECT_EQ(List.Appends, 266);
    for (int I = 0; I < 266; I += 7) EXPECT_EQ(List[I], "-----------------") << "line " << I;
    EXPECT_EQ(List[1], "+");
    EXPECT_EQ(List[4], "M001");
    EXPECT_EQ(List[264], "取整");
    EXPECT_EQ(List[265], "3");
}

TEST_F(FunList, EveryRecordIsWellFormed) {
    TStringList List;
    GetFunList(&List);
    int Operators = 0;
    for (int Record = 0; Record < 38; ++Record) {
        const int Base = 7 * Record;
        char EntryPoint[16];
        // Record 0 names M001 and record 37 names M038, so M039 is exported but never listed.
        std::snprintf(EntryPoint, sizeof EntryPoint, "M%03d", Record + 1);
        EXPECT_EQ(List[Base + 4], EntryPoint) << "record " << Record;
        const std::string& Kind = List[Base + 2];
        EXPECT_TRUE(Kind == "F" || Kind == "T") << "record " << Record;
        if (Kind == "F") {
            ++Operators;
            EXPECT_EQ(List[Base + 3], "2") << "every operator takes two operands";
        }
        EXPECT_TRUE(List[Base + 3] == "1" || List[Base + 3] == "2");
        EXPECT_TRUE(List[Base + 6].size() == 1 && List[Base + 6][0] >= '0' &&
                    List[Base + 6][0] <= '3');
        for (int Line = 0; Line < 7; ++Line) {
            const std::string& Text = List[Base + Line];
            // Fatal, because front() and back() are undefined on an empty string.
            ASSERT_FALSE(Text.empty());
            EXPECT_NE(Text.front(), ' ');
            EXPECT_NE(Text.back(), ' ');
        }
    }
    EXPECT_EQ(Operators, 15);
    EXPECT_EQ(List[7 * 5 + 1], "\\");
    EXPECT_EQ(List[7 * 6 + 5], "判断是否相等，相等返回1，不等返回0");
}

TEST_F(FunList, RoundIsListedTwiceAndTheFirstMatchNamesM020) {
    TStringList List;
    GetFunList(&List);
    EXPECT_EQ(List[246], "round");
    EXPECT_EQ(List[249], "M036");
    const int First = List.IndexOf("ROUND");
    EXPECT_EQ(First, 7 * 19 + 1);
    EXPECT_EQ(List[First + 3], "M020");
    EXPECT_EQ(List.IndexOf("M039"), -1);
}

TEST_F(FunList, AppendsAfterWhatTheListAlreadyHolds) {
    TStringList List;
    List.Add("mine");
    GetFunList(&List);
    ASSERT_EQ(List.Count(), 267);
    EXPECT_EQ(List[0], "mine");
    EXPECT_EQ(List[1], "-----------------");
    GetFunList(&List);
    ASSERT_EQ(List.Count(), 533);
    for (int I = 1; I < 267; ++I) EXPECT_EQ(List[I], List[I + 266]) << "line " << I;
}

} // namespace
