/*
 * Checks the function registry, the table that answers whether a symbol is a function and gives
 * its priority, argument count and procedure name. One group of tests reads the shared registry
 * behind FunManager, which SetUpEngine must have put in place first; the other builds registries
 * of its own from line lists and so needs no engine. A list is cut into records of seven lines,
 * the columns are compared with the records, and the look-ups are then asked by symbol. The last
 * test uses the symbol column itself as the measure for the indexed look-ups.
 */
#include "EngineSetup.h"
#include "KelvaneLibrary.h"
#include "Outcome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace {

TStringList LibraryList() { return KelvaneLibrary().Lines(); }

class LibraryRegistry : public ::testing::Test {
protected:
    static void SetUpTestSuite() { SetUpEngine(); }
    // Bound anew for each test object, which GoogleTest builds after SetUpTestSuite has run, so
    // FunManager is already set when it is dereferenced.
    const TManageFun& Funs = *FunManager;
};

TEST_F(LibraryRegistry, HoldsTheLibrarysThirtyEightEntriesInListOrder) {
    // Fatal on purpose: the lines below read up to index 37 and walk FIsFun through a raw pointer,
    // which a shorter registry would not cover.
    ASSERT_EQ(Funs.FCount, 38);
    EXPECT_EQ(Funs.FNames.Count(), 38);
    EXPECT_EQ(Funs.FProcNames.Count(), 38);
    EXPECT_EQ(Funs.FComments.Count(), 38);
    // False marks an operator, so 15 of the 38 entries are operators and the other 23 are
    // functions.
    EXPECT_EQ(std::count(Funs.FIsFun.get(), Funs.FIsFun.get() + 38, false), 15);
    EXPECT_EQ(Funs.FNames[0], "+");
    EXPECT_EQ(Funs.FProcNames[37], "M038");
    EXPECT_EQ(Funs.FComments[35], "四舍五入取整");
    EXPECT_EQ(Funs.FNames[35], "round");
}

TEST_F(LibraryRegistry, AnswersForListedSymbolsInAnyLetterCase) {
    struct Row {
        const char* Symbol;
        bool IsFun;
        int Pri;
        int ArgCount;
        const char* ProcName;
    };
    // Procedure names do not follow the list position: "round" stands at index 35 and yields M020.
    // Spellings such as "SIN" and "Sin" must give the same four answers as "sin".
    const Row Rows[] = {
        {"^", false, 3, 2, "M027"},   {"=", false, 0, 2, "M007"},     {"or", false, 1, 2, "M014"},
        {"mod", false, 2, 2, "M005"}, {"and", false, 2, 2, "M013"},   {"+", false, 1, 2, "M001"},
        {"<>", false, 0, 2, "M012"},  {"\\", false, 2, 2, "M006"},    {"not", true, 3, 1, "M015"},
        {"max", true, 3, 2, "M016"},  {"sin", true, 3, 1, "M023"},    {"SIN", true, 3, 1, "M023"},
        {"Sin", true, 3, 1, "M023"},  {"log", true, 3, 2, "M037"},    {"ROUND", true, 3, 1, "M020"},
        {"Mod", false, 2, 2, "M005"}, {"arcCOT", true, 3, 1, "M033"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Symbol);
        EXPECT_EQ(Funs.IsFun(R.Symbol), R.IsFun);
        EXPECT_EQ(Funs.GetPri(R.Symbol), R.Pri);
        EXPECT_EQ(Funs.GetArgCount(R.Symbol), R.ArgCount);
        EXPECT_EQ(Funs.GetProcName(R.Symbol), R.ProcName);
    }
}

TEST_F(LibraryRegistry, RefusesSymbolsItDoesNotHold) {
    // Near misses beside plain unknowns: a look-up does not trim (" sin", "sin "), accepts neither
    // a prefix ("si") nor an extension ("sinn"), and does not search the procedure names ("M001").
    for (const char* Symbol : {"X", "E", "NONE", "", "(", " sin", "sin ", "si", "sinn", "M001"}) {
        SCOPED_TRACE(Symbol);
        // IsFun answers false for an unknown symbol, as it does for an operator; the other three
        // look-ups throw. A caller cannot tell the two cases apart by IsFun alone.
        EXPECT_FALSE(Funs.IsFun(Symbol));
        const auto Expected = Failed("FunError", UnknownSymbol);
        EXPECT_EQ(Attempt([&] { return Funs.GetPri(Symbol); }), Expected);
        EXPECT_EQ(Attempt([&] { return Funs.GetArgCount(Symbol); }), Expected);
        EXPECT_EQ(Attempt([&] { return Funs.GetProcName(Symbol); }), Expected);
    }
}

TEST(RegistryConstruction, CountsWholeRecordsOnly) {
    const TStringList Full = LibraryList();
    // 266 lines are 38 records of 7 lines.
    ASSERT_EQ(Full.Count(), 266);
    struct Row {
        int Lines;
        int Entries;
    };
    // Entries are Lines / 7 with the rest dropped: 272 lines are 38 records and 6 lines over, 265
    // lose the last record for want of one line, and 6 lines hold none.
    for (const Row R : {Row{266, 38}, Row{267, 38}, Row{272, 38}, Row{265, 37}, Row{7, 1},
                        Row{6, 0}, Row{0, 0}}) {
        SCOPED_TRACE(R.Lines);
        TStringList List;
        // Past the library's own lines the list is filled with "3", so 267 and 272 end in an
        // incomplete record that must be ignored.
        for (int I = 0; I < R.Lines; ++I) List.Add(I < Full.Count() ? Full[I] : "3");
        const TManageFun Funs(List);
        EXPECT_EQ(Funs.FCount, R.Entries);
        EXPECT_EQ(Funs.FNames.Count(), R.Entries);
        EXPECT_EQ(Funs.FArgCount.size(), static_cast<std::size_t>(R.Entries));
        EXPECT_EQ(Funs.FPri.size(), static_cast<std::size_t>(R.Entries));
    }
}

TEST(RegistryConstruction, TrimsEveryLineAndReadsOnlyAnExactFAsOperator) {
    TStringList List;
    // The six fields are symbol, kind, argument count, procedure name, comment and priority.
    // Blanks, tabs and line ends around them must go before the kind is compared and the numbers
    // are read.
    AddRecord(List, {" plus\t", " F ", " 2 ", "\tM001\r\n", " 和 ", "\n1\n"}, "");
    AddRecord(List, {"minus", "f", "2", "M002", "差", "1"}, "anything at all");
    AddRecord(List, {"neg", "", "1", "M002", "", "3"}, " ");
    AddRecord(List, {"minus", "F", "1", "M099", "again", "0"});
    const TManageFun Funs(List);

    ASSERT_EQ(Funs.FCount, 4);
    EXPECT_EQ(Funs.FNames[0], "plus");
    EXPECT_EQ(Funs.FProcNames[0], "M001");
    EXPECT_EQ(Funs.FComments[0], "和");
    EXPECT_FALSE(Funs.IsFun("plus"));
    EXPECT_EQ(Funs.GetArgCount("plus"), 2);
    EXPECT_EQ(Funs.GetPri("plus"), 1);
    EXPECT_TRUE(Funs.IsFun("minus")); // "f" is no "F"
    EXPECT_TRUE(Funs.IsFun("neg"));   // nor is an empty kind line
    // The repeated symbol is kept but never answers.
    EXPECT_EQ(Funs.FNames[3], "minus");
    // Both "minus" records are counted, but the earlier one answers: M002 with 2 arguments, not
    // M099 with 1.
    EXPECT_EQ(Funs.GetProcName("MINUS"), "M002");
    EXPECT_EQ(Funs.GetArgCount("minus"), 2);
}

TEST(RegistryConstruction, RefusesACountOrPriorityThatIsNoInteger) {
    // Each row spoils one number only: the priority in the first and last, the argument count in
    // the two between. "1.0" fails too, since the text must be an integer and not just have a
    // whole value.
    for (const auto& Fields : {std::vector<const char*>{"one", "T", "1", "M001", "", "high"},
                               std::vector<const char*>{"one", "T", "x", "M001", "", "3"},
                               std::vector<const char*>{"one", "T", "1.0", "M001", "", "3"},
                               std::vector<const char*>{"one", "T", "1", "M001", "", ""}}) {
        TStringList List;
        AddRecord(List, Fields);
        EXPECT_THROW(TManageFun{List}, EConvertError) << Fields[2] << " / " << Fields[5];
    }
}

// The look-ups go through an index; they must answer exactly as the line list's first
// case-insensitive match over the symbol column would.
TEST(RegistryConstruction, LookUpsAgreeWithTheFirstMatchOfTheSymbolColumn) {
    TStringList List;
    std::vector<std::string> Probes = {"", "NONE", "zz", "a", "Ab", "aB", "x"};
    std::string Name;
    for (int I = 0; I < 150; ++I) {
        if (I % 3 == 2) {
            // Every third record repeats the one before in other letters: a shadowed duplicate.
            for (char& C : Name) C = static_cast<char>(C ^ 0x20);
        } else {
            Name.clear();
            for (int N = I; N > 0 || Name.empty(); N /= 5) Name += "aBcDe"[N % 5];
        }
        // Kind, count, priority and procedure name all differ between neighbouring records, so an
        // answer taken from the shadowed duplicate would show in every look-up.
        const std::string Count = std::to_string(I % 4);
        const std::string Pri = std::to_string(I);
        // Appended rather than joined with +, which GCC 12 at -O3 takes for an overlapping copy.
        std::string Proc = "P";
        Proc += Pri;
        AddRecord(List,
                  {Name.c_str(), I % 2 ? "F" : "T", Count.c_str(), Proc.c_str(), "", Pri.c_str()});
        Probes.push_back(Name);
        // A miss by one letter: an added "a" would be a leading zero digit, which the spelling
        // above does not produce.
        Probes.push_back(Name + "a");
    }
    // Symbols that agree in their first eight letters, in any case, and differ only after.
    for (const char* Long : {"abcdefgh", "abcdefghi", "ABCDEFGHI", "abcdefghij", "AbCdEfGhIk"}) {
        // The symbol doubles as procedure name, so the result shows which spelling answered:
        // "ABCDEFGHI" must yield "abcdefghi", the earlier record.
        AddRecord(List, {Long, "T", "1", Long, "", "7"});
        Probes.push_back(Long);
        Probes.push_back(std::string(Long) + "z");
    }
    Probes.push_back("abcdefgz");
    const TManageFun Funs(List);
    for (const std::string& P : Probes) {
        SCOPED_TRACE(P);
        // The expected answer comes from a plain search of the column; a negative index means the
        // symbol is not held.
        const int I = Funs.FNames.IndexOf(P);
        if (I < 0) {
            EXPECT_FALSE(Funs.IsFun(P));
            EXPECT_THROW(Funs.GetPri(P), FunError);
            continue;
        }
        EXPECT_EQ(Funs.IsFun(P), Funs.FIsFun[static_cast<std::size_t>(I)]);
        EXPECT_EQ(Funs.GetPri(P), Funs.FPri[static_cast<std::size_t>(I)]);
        EXPECT_EQ(Funs.GetArgCount(P), Funs.FArgCount[static_cast<std::size_t>(I)]);
        EXPECT_EQ(Funs.GetProcName(P), Funs.FProcNames[I]);
    }
}

} // namespace
