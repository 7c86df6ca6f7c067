/*
 * Checks how a function library is loaded and bound to the global registry. The fixture takes the
 * registry away before each test, because binding does nothing once one is in place, and restores
 * it afterwards. The failure cases run from a missing file to an empty list, and after each one
 * FunManager, LibHandle and the process's loaded libraries must be as before.
 */
#include "LibraryBinding.h"
#include "EngineSetup.h"
#include "TemporaryFolder.h"

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// True while the process holds a load of the library at the path.
bool StillLoaded(const std::string& Path) {
    // RTLD_NOLOAD loads nothing, but a handle it returns still adds a reference. Without the
    // dlclose below, the check itself would keep the library loaded.
    void* const Handle = dlopen(Path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (Handle != nullptr) dlclose(Handle);
    return Handle != nullptr;
}

// Binds with no registry in place, as start-up does, and puts the library's back afterwards.
class LibraryBinding : public ::testing::Test {
protected:
    void SetUp() override {
        SetUpEngine();
        // PutRegistry returns the registry it replaces; keeping that pointer is what lets TearDown
        // restore it.
        FBound = PutRegistry(nullptr);
        FHandle = LibHandle;
    }
    void TearDown() override { PutRegistry(FBound); }

    TManageFun* FBound = nullptr;
    HMODULE FHandle = nullptr;
    TemporaryFolder FFolder;
};

TEST_F(LibraryBinding, EachFailureHasItsKindAndLeavesNeitherRegistryNorLoad) {
    const std::filesystem::path Root = FFolder.Path();
    std::filesystem::create_directories(Root / "folder" / "Kelvane.dll");
    // An ordinary file that is no shared object: it exists, so the result must be NotLoadable and
    // not FileMissing.
    std::ofstream(Root / "text.dll") << "-----------------\n+\nF\n2\nM001\n\n2\n";
    struct Case {
        std::string Path;
        BindResult Expected;
    };
    for (const Case& C : {Case{(Root / "missing.dll").string(), BindResult::FileMissing},
                          Case{(Root / "folder" / "Kelvane.dll").string(), BindResult::FileMissing},
                          Case{(Root / "text.dll").string(), BindResult::NotLoadable},
                          Case{LIBRARY_WITHOUT_FUNLIST, BindResult::NoFunList},
                          Case{LIBRARY_WITH_BAD_FUNLIST, BindResult::NoRegistry},
                          Case{LIBRARY_WITH_EMPTY_FUNLIST, BindResult::EmptyRegistry}}) {
        SCOPED_TRACE(C.Path);
        EXPECT_EQ(BindFunctionLibrary(C.Path), C.Expected);
        EXPECT_EQ(FunManager, nullptr);
        EXPECT_EQ(LibHandle, FHandle);
        EXPECT_FALSE(StillLoaded(C.Path));
    }
}

TEST_F(LibraryBinding, OnceARegistryIsInPlaceNoOtherLibraryIsLoaded) {
    PutRegistry(FBound);
    EXPECT_EQ(BindFunctionLibrary(LIBRARY_WITH_EMPTY_FUNLIST), BindResult::Bound);
    EXPECT_EQ(FunManager, FBound);
    EXPECT_EQ(LibHandle, FHandle);
    EXPECT_FALSE(StillLoaded(LIBRARY_WITH_EMPTY_FUNLIST));
}

TEST_F(LibraryBinding, APutRegistryAnswersUntilTheFormerOneIsPutBack) {
    TStringList List;
    AddRecord(List, {"+", "F", "2", "M001", "", "2"});
    TManageFun Own(List);
    EXPECT_EQ(PutRegistry(&Own), nullptr);
    EXPECT_DOUBLE_EQ(CalcExp("2+3"), 5);
    // Own is a local, destroyed before TearDown runs, so it must be taken out of the global here.
    EXPECT_EQ(PutRegistry(FBound), &Own);
    EXPECT_EQ(FunManager, FBound);
    EXPECT_EQ(LibHandle, FHandle);
}

} // namespace
