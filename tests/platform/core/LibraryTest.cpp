#include "Library.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

using Binary = double (*)(double, double);

TEST(Library, LoadsOnlyByAbsolutePath) {
    EXPECT_EQ(LoadLibraryA("Kelvane.dll"), nullptr);
    EXPECT_EQ(LoadLibraryA("./Kelvane.dll"), nullptr);
    EXPECT_EQ(LoadLibraryA(""), nullptr);
    EXPECT_EQ(LoadLibraryA(nullptr), nullptr);
    EXPECT_EQ(LoadLibraryA("/nonexistent/Kelvane.dll"), nullptr);
    // A file that is there but is no library: this source.
    EXPECT_EQ(LoadLibraryA(__FILE__), nullptr);
    EXPECT_NE(LoadLibraryA(KELVANE_PATH), nullptr);
}

TEST(Library, FindsEntryPointsByTheirExactName) {
    const HMODULE Module = LoadLibraryA(KELVANE_PATH);
    ASSERT_NE(Module, nullptr);
    const FARPROC Add = GetProcAddress(Module, "M001");
    ASSERT_NE(Add, nullptr);
    EXPECT_EQ(reinterpret_cast<Binary>(Add)(1.5, 2), 3.5);
    EXPECT_NE(GetProcAddress(Module, "GetFunList"), nullptr);
    EXPECT_EQ(GetProcAddress(Module, "m001"), nullptr);
    EXPECT_EQ(GetProcAddress(Module, "M040"), nullptr);
    EXPECT_EQ(GetProcAddress(Module, ""), nullptr);
    EXPECT_EQ(GetProcAddress(Module, nullptr), nullptr);
    EXPECT_EQ(GetProcAddress(nullptr, "M001"), nullptr);
}

TEST(Library, KeepsTheLibrarysSymbolsOutOfTheGlobalScope) {
    ASSERT_NE(LoadLibraryA(KELVANE_PATH), nullptr);
    // The program's own scope: what a later library would bind against.
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "M001"), nullptr);
}

} // namespace
