/*
 * Checks FileExists against real entries in a temporary folder, and ExtractFilePath on plain
 * strings.
 */
#include "Files.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(Files, ExistsOnlyForFilesAndLinksToThem) {
    const TemporaryFolder Folder;
    const std::filesystem::path& Root = Folder.Path();
    std::ofstream(Root / "Kelvane.dll") << "x";
    std::filesystem::create_directory(Root / "folder.dll");
    std::filesystem::create_symlink(Root / "Kelvane.dll", Root / "link.dll");
    // The target is never created; following the link finds nothing, so the link does not count as
    // a file.
    std::filesystem::create_symlink(Root / "gone", Root / "dangling.dll");
    EXPECT_TRUE(FileExists(Root / "Kelvane.dll"));
    EXPECT_TRUE(FileExists(Root / "link.dll"));
    EXPECT_FALSE(FileExists(Root / "folder.dll"));
    EXPECT_FALSE(FileExists(Root / "dangling.dll"));
    EXPECT_FALSE(FileExists(Root / "missing.dll"));
    EXPECT_FALSE(FileExists(""));
}

// The result runs through the last slash, so a file name can be appended directly; without a slash
// it is empty.
TEST(Files, ProgramFolderKeepsItsSeparator) {
    EXPECT_EQ(ExtractFilePath("/opt/quorvel/Quorvel"), "/opt/quorvel/");
    EXPECT_EQ(ExtractFilePath("/Quorvel"), "/");
    EXPECT_EQ(ExtractFilePath("Quorvel"), "");
}
