#include "ElfCheck.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <vector>

namespace {

// The ELF flavour of this process: what its loader accepts.
constexpr bool Wide = sizeof(void*) == 8;
using Header = std::conditional_t<Wide, Elf64_Ehdr, Elf32_Ehdr>;
using Segment = std::conditional_t<Wide, Elf64_Phdr, Elf32_Phdr>;
using Dynamic = std::conditional_t<Wide, Elf64_Dyn, Elf32_Dyn>;
constexpr unsigned char NativeClass = Wide ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char NativeData =
    std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;
#if defined(__x86_64__)
constexpr unsigned NativeMachine = EM_X86_64;
#elif defined(__i386__)
constexpr unsigned NativeMachine = EM_386;
#elif defined(__aarch64__)
constexpr unsigned NativeMachine = EM_AARCH64;
#else
#error "the ELF machine number of this processor is not known here"
#endif

// Whether Length bytes from Offset lie inside Size bytes, without overflow.
bool Inside(std::uint64_t Offset, std::uint64_t Length, std::uint64_t Size) {
    return Offset <= Size && Length <= Size - Offset;
}

bool HeaderFits(const Header& H, std::uint64_t Size) {
    const unsigned char* Id = H.e_ident;
    const bool Identified = std::memcmp(Id, ELFMAG, SELFMAG) == 0 && Id[EI_CLASS] == NativeClass &&
                            Id[EI_DATA] == NativeData && Id[EI_VERSION] == EV_CURRENT &&
                            (Id[EI_OSABI] == ELFOSABI_SYSV || Id[EI_OSABI] == ELFOSABI_GNU);
    return Identified && H.e_type == ET_DYN && H.e_machine == NativeMachine &&
           H.e_version == EV_CURRENT && H.e_ehsize == sizeof(Header) &&
           H.e_phentsize == sizeof(Segment) && H.e_phnum > 0 && H.e_phnum < PN_XNUM &&
           Inside(H.e_phoff, std::uint64_t(H.e_phnum) * sizeof(Segment), Size);
}

// A loadable segment: its memory no smaller than its bytes in the file and not wrapping round
// the address space, its address and offset congruent modulo a power-of-two alignment.
bool LoadableFits(const Segment& S) {
    const std::uint64_t Align = S.p_align;
    return S.p_filesz <= S.p_memsz && S.p_memsz <= UINT64_MAX - S.p_vaddr &&
           (Align <= 1 || (std::has_single_bit(Align) && (S.p_vaddr - S.p_offset) % Align == 0));
}

// Whether the memory of a segment lies in the part of a loadable one that the file fills.
bool MappedFromTheFile(const Segment& S, const std::vector<Segment>& Segments) {
    for (const Segment& L : Segments)
        if (L.p_type == PT_LOAD && S.p_vaddr >= L.p_vaddr &&
            Inside(S.p_vaddr - L.p_vaddr, S.p_filesz, L.p_filesz))
            return true;
    return false;
}

// Loadable segments in ascending order of address, every segment inside the file, the dynamic
// one (which the loader reads through the mapping) where a loadable one maps it from the file.
bool SegmentsFit(const std::vector<Segment>& Segments, std::uint64_t Size) {
    const Segment* Last = nullptr;
    for (const Segment& S : Segments) {
        if (S.p_type == PT_NULL) continue;
        if (!Inside(S.p_offset, S.p_filesz, Size)) return false;
        if (S.p_type == PT_LOAD) {
            if (!LoadableFits(S) || (Last != nullptr && S.p_vaddr < Last->p_vaddr)) return false;
            Last = &S;
        }
        if (S.p_type == PT_DYNAMIC && !MappedFromTheFile(S, Segments)) return false;
    }
    return true;
}

// The loader walks the dynamic entries up to the one that ends them: it must be there. Read in
// pieces, as the file's size bounds the segment but not the memory a copy of it would take.
template <typename ReadAt>
bool DynamicEnds(const Segment& S, ReadAt& Read) {
    Dynamic Entries[64];
    const std::uint64_t Count = S.p_filesz / sizeof(Dynamic);
    for (std::uint64_t First = 0; First < Count; First += std::size(Entries)) {
        const std::size_t N = std::min<std::uint64_t>(Count - First, std::size(Entries));
        if (!Read(S.p_offset + First * sizeof(Dynamic), Entries, N * sizeof(Dynamic))) return false;
        for (std::size_t I = 0; I < N; ++I)
            if (Entries[I].d_tag == DT_NULL) return true;
    }
    return false;
}

// The check over a source of Size bytes; Read(Offset, Into, Length) answers false when the
// source does not hold all the bytes asked for.
template <typename ReadAt>
bool Check(std::uint64_t Size, ReadAt&& Read) {
    Header H;
    if (!Read(0, &H, sizeof H) || !HeaderFits(H, Size)) return false;
    std::vector<Segment> Segments(H.e_phnum);
    if (!Read(H.e_phoff, Segments.data(), Segments.size() * sizeof(Segment))) return false;
    if (!SegmentsFit(Segments, Size)) return false;
    // Without dynamic entries there is nothing to bind.
    for (const Segment& S : Segments)
        if (S.p_type == PT_DYNAMIC) return DynamicEnds(S, Read);
    return false;
}

bool ReadAll(int Fd, std::uint64_t Offset, void* Into, std::size_t Length) {
    auto* Out = static_cast<unsigned char*>(Into);
    while (Length > 0) {
        const ssize_t Got = pread(Fd, Out, Length, static_cast<off_t>(Offset));
        if (Got < 0 && errno == EINTR) continue;
        if (Got <= 0) return false;
        Out += Got;
        Offset += static_cast<std::uint64_t>(Got);
        Length -= static_cast<std::size_t>(Got);
    }
    return true;
}

class FileHandle {
public:
    explicit FileHandle(int Fd) : FFd(Fd) {}
    ~FileHandle() {
        if (FFd >= 0) close(FFd);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int Fd() const { return FFd; }

private:
    int FFd;
};

} // namespace

bool IsLoadableElf(std::string_view File) {
    return Check(File.size(), [File](std::uint64_t Offset, void* Into, std::size_t Length) {
        if (!Inside(Offset, Length, File.size())) return false;
        if (Length > 0) std::memcpy(Into, File.data() + Offset, Length);
        return true;
    });
}

bool IsLoadableElfFile(const char* Path) {
    // Without blocking: a named pipe of that name would otherwise wait for a writer.
    const FileHandle File(open(Path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat Info {};
    if (File.Fd() < 0 || fstat(File.Fd(), &Info) != 0 || !S_ISREG(Info.st_mode)) return false;
    return Check(static_cast<std::uint64_t>(Info.st_size),
                 [&File](std::uint64_t Offset, void* Into, std::size_t Length) {
                     return ReadAll(File.Fd(), Offset, Into, Length);
                 });
}
