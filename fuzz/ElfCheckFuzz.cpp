// Feeds arbitrary bytes, as the whole contents of a file, to the check that a library file
// passes before it is loaded. The check must end without a crash, a sanitizer report or a leak,
// and give the same answer when it reads the bytes from a file through its headers only as when
// it has them all in memory.
#include "ElfCheck.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Require(bool Condition) {
    if (!Condition) std::abort();
}

// One file in memory for the whole run, rewritten for every input.
struct MemoryFile {
    int Fd = memfd_create("library", MFD_CLOEXEC);
    std::string Path = "/proc/self/fd/" + std::to_string(Fd);

    void Hold(std::string_view Bytes) const {
        Require(ftruncate(Fd, 0) == 0);
        std::size_t Done = 0;
        while (Done < Bytes.size()) {
            const ssize_t Wrote = pwrite(Fd, Bytes.data() + Done, Bytes.size() - Done, off_t(Done));
            Require(Wrote > 0);
            Done += std::size_t(Wrote);
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    static const MemoryFile File;
    Require(File.Fd >= 0);
    const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
    const bool InMemory = IsLoadableElf(Bytes);
    File.Hold(Bytes);
    Require(IsLoadableElfFile(File.Path.c_str()) == InMemory);
    return 0;
}
