// The bytes of the built function library, with where its parts lie read from its own headers,
// so that tests can cut or patch a copy inside each part whatever layout the build gave it.
#pragma once

#include <elf.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

// A machine that this process is not built for.
#if defined(__aarch64__)
inline constexpr Elf64_Half ForeignMachine = EM_X86_64;
#else
inline constexpr Elf64_Half ForeignMachine = EM_AARCH64;
#endif

class LibraryImage {
public:
    explicit LibraryImage(const char* Path = KELVANE_PATH) {
        std::ifstream In(Path, std::ios::binary);
        Bytes.assign(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
        if (Bytes.size() < sizeof(Elf64_Ehdr)) throw std::runtime_error("no library image");
    }

    Elf64_Ehdr Header() const { return At<Elf64_Ehdr>(0); }
    std::vector<Elf64_Phdr> Segments() const {
        std::vector<Elf64_Phdr> All;
        for (int I = 0; I < Header().e_phnum; ++I) All.push_back(At<Elf64_Phdr>(SegmentAt(I)));
        return All;
    }
    // The index of the first, or the last, program header of the type.
    int IndexOf(std::uint32_t Type, bool Last = false) const {
        const std::vector<Elf64_Phdr> All = Segments();
        int Found = -1;
        for (std::size_t I = 0; I < All.size(); ++I)
            if (All[I].p_type == Type && (Found < 0 || Last)) Found = static_cast<int>(I);
        if (Found < 0) throw std::runtime_error("no such segment");
        return Found;
    }

    std::size_t ProgramHeadersEnd() const {
        return Header().e_phoff + std::size_t(Header().e_phnum) * sizeof(Elf64_Phdr);
    }
    // One past the last byte that a loadable segment takes from the file.
    std::size_t LoadableEnd() const {
        std::size_t End = 0;
        for (const Elf64_Phdr& S : Segments())
            if (S.p_type == PT_LOAD) End = std::max<std::size_t>(End, S.p_offset + S.p_filesz);
        return End;
    }

    std::string CutAt(std::size_t Length) const { return Bytes.substr(0, Length); }

    // A copy with the ELF header, one program header or every one of a type changed.
    template <typename Change>
    LibraryImage WithHeader(Change&& C) const {
        Elf64_Ehdr H = Header();
        C(H);
        return Put(0, H);
    }
    template <typename Change>
    LibraryImage WithSegment(int Index, Change&& C) const {
        Elf64_Phdr S = At<Elf64_Phdr>(SegmentAt(Index));
        C(S);
        return Put(SegmentAt(Index), S);
    }
    template <typename Change>
    LibraryImage WithEverySegment(std::uint32_t Type, Change&& C) const {
        LibraryImage Copy = *this;
        for (int I = 0; I < Header().e_phnum; ++I)
            if (Segments()[std::size_t(I)].p_type == Type) Copy = Copy.WithSegment(I, C);
        return Copy;
    }

    std::string Bytes;

private:
    std::size_t SegmentAt(int Index) const {
        return Header().e_phoff + std::size_t(Index) * sizeof(Elf64_Phdr);
    }
    template <typename T>
    T At(std::size_t Offset) const {
        T Value;
        std::memcpy(&Value, Bytes.data() + Offset, sizeof Value);
        return Value;
    }
    template <typename T>
    LibraryImage Put(std::size_t Offset, const T& Value) const {
        LibraryImage Copy = *this;
        std::memcpy(Copy.Bytes.data() + Offset, &Value, sizeof Value);
        return Copy;
    }
};
