/*
 * Checks the library's exports from two sides: by looking names up through KelvaneLibrary, and by
 * reading the dynamic symbol table that nm prints for the library file. Both tests take their
 * names from one helper, so a new entry point has to be added there.
 */
#include "KelvaneLibrary.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <sstream>

namespace {

// Zero padding gives "M001" for 1 and "M039" for 39, so with GetFunList the set holds 40 names.
std::set<std::string> ExpectedExports() {
    std::set<std::string> Names{"GetFunList"};
    for (int I = 1; I <= 39; ++I) {
        char Name[16];
        std::snprintf(Name, sizeof Name, "M%03d", I);
        Names.insert(Name);
    }
    return Names;
}

TEST(Exports, EveryEntryPointIsBoundByItsNameAndNoOther) {
    KelvaneLibrary Library;
    for (const std::string& Name : ExpectedExports())
        EXPECT_NE(Library.Symbol(Name), nullptr) << Name;
    // The numbers just outside 1 to 39, and lower-case spellings that must not match.
    for (const char* Absent : {"M000", "M040", "m001", "getfunlist"})
        EXPECT_EQ(Library.Symbol(Absent), nullptr) << Absent;
}

TEST(Exports, TheDynamicSymbolTableHoldsOnlyTheEntryPoints) {
    const std::string Command =
        std::string("nm -D --defined-only '") + KelvaneLibrary::Path() + "' 2>/dev/null";
    // If nm cannot run, popen still succeeds; the set then stays empty and the loop over Expected
    // fails.
    std::unique_ptr<FILE, int (*)(FILE*)> Pipe(popen(Command.c_str(), "r"), pclose);
    ASSERT_NE(Pipe, nullptr);
    std::set<std::string> Found;
    char Line[512];
    while (std::fgets(Line, sizeof Line, Pipe.get()) != nullptr) {
        std::istringstream Fields(Line);
        std::string Address, Type, Name;
        Fields >> Address >> Type >> Name;
        if (Name.empty()) Name = Type; // absolute symbols carry no address column
        // Cuts a version suffix, so "M001@@V" becomes "M001"; without an '@', find returns npos
        // and the whole name stays.
        Found.insert(Name.substr(0, Name.find('@')));
    }
    const std::set<std::string> Expected = ExpectedExports();
    for (const std::string& Name : Expected) EXPECT_TRUE(Found.count(Name)) << Name;
    for (const std::string& Name : Found) {
        // Version nodes are the toolchain's, not ours.
        const bool Ours = Expected.count(Name) != 0;
        EXPECT_TRUE(Ours || Name.rfind("VERS", 0) == 0 || Name.empty()) << "extra: " << Name;
    }
}

} // namespace
