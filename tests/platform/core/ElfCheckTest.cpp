// The check a file passes before the loader sees it: cut-off and malformed copies of the built
// function library are refused, from memory and from a file, and refused files never reach the
// loader (which would kill this test process with a bus error on a cut-off one).
#include "ElfCheck.h"
#include "Library.h"
#include "LibraryImage.h"
#include "TemporaryFolder.h"
#include "Unprivileged.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

class ElfCheckTest : public ::testing::Test {
protected:
    const LibraryImage Library;
    TemporaryFolder Folder{"elfcheck"};
};

TEST_F(ElfCheckTest, TheBuiltLibraryPasses) {
    EXPECT_TRUE(IsLoadableElf(Library.Bytes));
    EXPECT_TRUE(IsLoadableElfFile(KELVANE_PATH));
}

// Whatever the length of the cut, the file is refused until it holds the last byte of its last
// loadable segment; from there on (symbols and section headers lie beyond) it is accepted.
TEST_F(ElfCheckTest, EveryCutBeforeTheEndOfTheLoadableSegmentsIsRefused) {
    const std::size_t End = Library.LoadableEnd();
    ASSERT_LT(End, Library.Bytes.size());
    for (std::size_t Length = 0; Length <= Library.Bytes.size(); ++Length) {
        const std::string_view Cut(Library.Bytes.data(), Length);
        ASSERT_EQ(IsLoadableElf(Cut), Length >= End) << "cut at " << Length << " of " << End;
    }
}

// A copy cut right after its loadable segments is a library the loader can use in full.
TEST_F(ElfCheckTest, ACopyWithoutItsTrailingSectionsStillLoadsAndComputes) {
    const std::string File = Folder.Write("Kelvane.dll", Library.CutAt(Library.LoadableEnd()));
    const HMODULE Module = LoadLibraryA(File.c_str());
    ASSERT_NE(Module, nullptr);
    const auto Add = reinterpret_cast<double (*)(double, double)>(GetProcAddress(Module, "M001"));
    ASSERT_NE(Add, nullptr);
    EXPECT_EQ(Add(1.5, 2), 3.5);
}

TEST_F(ElfCheckTest, MalformedCopiesAreRefusedFromMemoryAndFromAFileAndNeverLoaded) {
    using Image = LibraryImage;
    const Image& L = Library;
    const std::uint64_t Size = L.Bytes.size();
    const int FirstLoad = L.IndexOf(PT_LOAD), LastLoad = L.IndexOf(PT_LOAD, true);
    const int Dynamic = L.IndexOf(PT_DYNAMIC), Note = L.IndexOf(PT_NOTE);
    const std::vector<Elf64_Phdr> Segments = L.Segments();
    const auto Header = [&](auto C) { return L.WithHeader(C).Bytes; };
    const auto Segment = [&](int I, auto C) { return L.WithSegment(I, C).Bytes; };
    const auto Swapped = [&](int A, int B) {
        const Image Half = L.WithSegment(A, [&](Elf64_Phdr& S) { S = Segments[std::size_t(B)]; });
        return Half.WithSegment(B, [&](Elf64_Phdr& S) { S = Segments[std::size_t(A)]; }).Bytes;
    };
    constexpr std::uint64_t Top = ~std::uint64_t(0);

    const std::pair<const char*, std::string> Cases[] = {
        {"empty", ""},
        {"cut inside the ELF header", L.CutAt(40)},
        {"cut inside the program headers", L.CutAt(L.ProgramHeadersEnd() - 20)},
        {"cut inside the first loadable segment", L.CutAt(4096)},
        {"cut one byte short", L.CutAt(L.LoadableEnd() - 1)},
        {"not ELF", Header([](Elf64_Ehdr& H) { H.e_ident[EI_MAG1] = 'F'; })},
        {"another machine", Header([](Elf64_Ehdr& H) { H.e_machine = ForeignMachine; })},
        {"32-bit", Header([](Elf64_Ehdr& H) { H.e_ident[EI_CLASS] = ELFCLASS32; })},
        {"big-endian", Header([](Elf64_Ehdr& H) { H.e_ident[EI_DATA] = ELFDATA2MSB; })},
        {"another ABI", Header([](Elf64_Ehdr& H) { H.e_ident[EI_OSABI] = ELFOSABI_FREEBSD; })},
        {"an executable", Header([](Elf64_Ehdr& H) { H.e_type = ET_EXEC; })},
        {"an object file", Header([](Elf64_Ehdr& H) { H.e_type = ET_REL; })},
        {"an odd program header size", Header([](Elf64_Ehdr& H) { H.e_phentsize = 32; })},
        {"no program headers", Header([](Elf64_Ehdr& H) { H.e_phnum = 0; })},
        {"program headers past the end", Header([&](Elf64_Ehdr& H) { H.e_phoff = Size - 8; })},
        {"program headers wrapping round", Header([](Elf64_Ehdr& H) { H.e_phoff = Top - 8; })},
        {"a loadable segment one byte longer than the file",
         Segment(LastLoad, [&](Elf64_Phdr& S) { S.p_filesz = S.p_memsz = Size - S.p_offset + 1; })},
        {"a loadable segment wrapping round",
         Segment(LastLoad, [](Elf64_Phdr& S) { S.p_offset = Top - 4; })},
        {"more file bytes than memory",
         Segment(FirstLoad, [](Elf64_Phdr& S) { S.p_filesz = S.p_memsz + 1; })},
        {"memory wrapping round",
         Segment(LastLoad, [](Elf64_Phdr& S) { S.p_memsz = Top - S.p_vaddr + 1; })},
        {"address and offset apart", Segment(LastLoad, [](Elf64_Phdr& S) { S.p_vaddr += 8; })},
        {"loadable segments out of order", Swapped(FirstLoad, FirstLoad + 1)},
        {"no loadable segment",
         L.WithEverySegment(PT_LOAD, [](Elf64_Phdr& S) { S.p_type = PT_NULL; }).Bytes},
        {"a note past the end", Segment(Note, [&](Elf64_Phdr& S) { S.p_offset = Size; })},
        {"dynamic entries outside the loaded memory",
         Segment(Dynamic, [](Elf64_Phdr& S) { S.p_vaddr += 0x100000; })},
        {"no dynamic segment", Segment(Dynamic, [](Elf64_Phdr& S) { S.p_type = PT_NULL; })},
        {"dynamic entries without their end",
         Segment(Dynamic, [](Elf64_Phdr& S) { S.p_filesz = sizeof(Elf64_Dyn); })},
    };
    for (const auto& [Name, Bytes] : Cases) {
        EXPECT_FALSE(IsLoadableElf(Bytes)) << Name;
        const std::string File = Folder.Write("Kelvane.dll", Bytes);
        EXPECT_FALSE(IsLoadableElfFile(File.c_str())) << Name;
        EXPECT_EQ(LoadLibraryA(File.c_str()), nullptr) << Name;
    }
}

// Opened without waiting for a writer, and refused: it is no regular file.
TEST_F(ElfCheckTest, ANamedPipeIsRefusedWithoutBlocking) {
    const std::string Pipe = Folder.Path("Kelvane.dll");
    ASSERT_EQ(mkfifo(Pipe.c_str(), 0644), 0);
    EXPECT_FALSE(IsLoadableElfFile(Pipe.c_str()));
    EXPECT_EQ(LoadLibraryA(Pipe.c_str()), nullptr);
}

// A file that the process may not read. Permissions do not stop the superuser, so as root
// the check runs in a child process that has given up its privileges.
TEST_F(ElfCheckTest, AnUnreadableCopyIsRefused) {
    const std::string File = Folder.Write("Kelvane.dll", Library.Bytes);
    ASSERT_EQ(chmod(File.c_str(), 0), 0);
    if (geteuid() != 0) {
        EXPECT_FALSE(IsLoadableElfFile(File.c_str()));
        EXPECT_EQ(LoadLibraryA(File.c_str()), nullptr);
        return;
    }
    const pid_t Child = fork();
    ASSERT_GE(Child, 0);
    if (Child == 0) {
        BecomeNobody();
        // The case is real only where the file indeed cannot be opened.
        if (access(File.c_str(), R_OK) == 0) _exit(3);
        _exit(!IsLoadableElfFile(File.c_str()) && LoadLibraryA(File.c_str()) == nullptr ? 0 : 1);
    }
    int Status = 0;
    ASSERT_EQ(waitpid(Child, &Status, 0), Child);
    ASSERT_TRUE(WIFEXITED(Status));
    if (WEXITSTATUS(Status) == CannotGiveUpPrivileges)
        GTEST_SKIP() << "cannot give up the superuser's privileges";
    EXPECT_EQ(WEXITSTATUS(Status), 0);
}

} // namespace
