#include "Library.h"
#include "LibraryImage.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <future>
#include <string>
#include <thread>
#include <vector>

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

// What the look-up keeps must never answer otherwise than the loader: asked once or many
// times, in any order, for names it finds and names it does not.
TEST(Library, AnswersEveryNameAgainAsTheLoaderDoes) {
    const HMODULE Module = LoadLibraryA(KELVANE_PATH);
    ASSERT_NE(Module, nullptr);
    std::vector<std::string> Names = {
        "GetFunList", "m001", "M040", "M0010", "M01", "AVeryLongNameThatNoLibraryExportsAtAll"};
    for (int I = 1; I <= 39; ++I)
        Names.push_back("M0" + std::to_string(I / 10) + std::to_string(I % 10));
    for (int Round = 0; Round < 3; ++Round) {
        for (const std::string& Name : Names)
            EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(Module, Name.c_str())),
                      dlsym(Module, Name.c_str()))
                << Name << " in round " << Round;
    }
}

// What is kept is found again by where the caller keeps the name: a name changed in place, or
// cut short, must be looked up as the name it now is.
TEST(Library, AnswersANameChangedInPlaceAsTheNameItIsNow) {
    const HMODULE Module = LoadLibraryA(KELVANE_PATH);
    ASSERT_NE(Module, nullptr);
    char Name[] = "M001";
    const FARPROC Add = GetProcAddress(Module, Name);
    ASSERT_NE(Add, nullptr);
    EXPECT_EQ(GetProcAddress(Module, Name), Add);
    Name[3] = '3';
    EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(Module, Name)), dlsym(Module, "M003"));
    EXPECT_EQ(reinterpret_cast<Binary>(GetProcAddress(Module, Name))(1.5, 2), 3);
    Name[2] = '\0';
    EXPECT_EQ(GetProcAddress(Module, Name), nullptr); // "M0"
    Name[2] = '0';
    Name[3] = '1';
    EXPECT_EQ(GetProcAddress(Module, Name), Add);
}

// The loader gives a library loaded after a freed one the freed one's handle (as it most
// often does): an entry point found in the freed library must not be answered for it.
class FreedLibrary : public ::testing::Test {
protected:
    TemporaryFolder Folder{"library"};
    // Both files under names of one length, which the loader most often stores in one place.
    const std::string First = Folder.Write("first.so", LibraryImage(KELVANE_PATH).Bytes);
    const std::string Second = Folder.Write("other.so", LibraryImage(ONE_ENTRY_POINT_PATH).Bytes);
};

TEST_F(FreedLibrary, TakesWhatWasFoundInItAlong) {
    const HMODULE Freed = LoadLibraryA(First.c_str());
    ASSERT_NE(Freed, nullptr);
    ASSERT_NE(GetProcAddress(Freed, "GetFunList"), nullptr);
    ASSERT_NE(GetProcAddress(Freed, "M001"), nullptr);
    EXPECT_TRUE(FreeLibrary(Freed));

    const HMODULE Module = LoadLibraryA(Second.c_str());
    ASSERT_NE(Module, nullptr);
    EXPECT_EQ(GetProcAddress(Module, "GetFunList"), nullptr);
    const FARPROC Subtract = GetProcAddress(Module, "M001");
    ASSERT_NE(Subtract, nullptr);
    EXPECT_EQ(reinterpret_cast<Binary>(Subtract)(1.5, 2), -0.5);
    EXPECT_TRUE(FreeLibrary(Module));
    EXPECT_FALSE(FreeLibrary(nullptr));
}

// Each thread keeps what it found; a library freed on one thread counts for all.
TEST_F(FreedLibrary, TakesWhatOtherThreadsFoundInItAlong) {
    const HMODULE Freed = LoadLibraryA(First.c_str());
    ASSERT_NE(Freed, nullptr);
    std::promise<HMODULE> Next;
    std::future<HMODULE> Loaded = Next.get_future();
    std::promise<void> Found;
    FARPROC Before = nullptr, After = nullptr;
    std::thread Asking([&] {
        Before = GetProcAddress(Freed, "GetFunList");
        Found.set_value();
        After = GetProcAddress(Loaded.get(), "GetFunList");
    });
    Found.get_future().wait();
    EXPECT_TRUE(FreeLibrary(Freed));
    const HMODULE Module = LoadLibraryA(Second.c_str());
    Next.set_value(Module);
    Asking.join();
    EXPECT_NE(Before, nullptr);
    EXPECT_EQ(After, nullptr);
    EXPECT_TRUE(FreeLibrary(Module));
}

TEST(Library, KeepsTheLibrarysSymbolsOutOfTheGlobalScope) {
    ASSERT_NE(LoadLibraryA(KELVANE_PATH), nullptr);
    // The program's own scope: what a later library would bind against.
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "M001"), nullptr);
}

} // namespace
