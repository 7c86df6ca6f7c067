#include "EngineInternals.h"
#include "NumberText.h"
#include "SysUtils.h"

#include <cstdint>

TManageFun* FunManager = nullptr;
HMODULE LibHandle = nullptr;

namespace {

constexpr int RecordLines = 7;

inline unsigned char Lower(char C) {
    const auto U = static_cast<unsigned char>(C);
    return (U >= 'A' && U <= 'Z') ? static_cast<unsigned char>(U + ('a' - 'A')) : U;
}

// FNV-1a over the lower-case bytes: the look-up ignores the case of ASCII letters only, like
// the line list's index-of.
std::uint32_t FoldedHash(std::string_view S) {
    std::uint32_t H = 2166136261u;
    for (const char C : S) H = (H ^ Lower(C)) * 16777619u;
    return H;
}

bool EqualsFolded(std::string_view S, const std::string& Key) {
    if (S.size() != Key.size()) return false;
    for (std::size_t I = 0; I < S.size(); ++I) {
        if (Lower(S[I]) != static_cast<unsigned char>(Key[I])) return false;
    }
    return true;
}

} // namespace

TManageFun::TManageFun(const TStringList& List) {
    const int N = List.Count() / RecordLines;
    FCount = N;
    FIsFun = std::make_unique<bool[]>(static_cast<std::size_t>(N));
    FArgCount.resize(static_cast<std::size_t>(N));
    FPri.resize(static_cast<std::size_t>(N));
    // Line 7i opens record i and is never read.
    for (int I = 0; I < N; ++I) {
        const int First = RecordLines * I;
        const auto Line = [&](int Offset) { return Trim(List[First + Offset]); };
        FNames.Add(Line(1));
        FIsFun[static_cast<std::size_t>(I)] = Line(2) != "F";
        FArgCount[static_cast<std::size_t>(I)] = StrToInt(Line(3));
        FProcNames.Add(Line(4));
        FComments.Add(Line(5));
        FPri[static_cast<std::size_t>(I)] = StrToInt(Line(6));
    }
    BuildIndex();
}

void TManageFun::BuildIndex() {
    FSingle.fill(-1);
    for (int I = FCount - 1; I >= 0; --I) {
        const std::string& Name = FNames[I];
        if (Name.size() == 1) FSingle[Lower(Name[0])] = I;
    }
    std::size_t Size = 8;
    while (Size < 2 * static_cast<std::size_t>(FCount)) Size *= 2;
    FMask = static_cast<unsigned>(Size - 1);
    FKeys.assign(Size, std::string());
    FSlots.assign(Size, -1);
    for (int I = 0; I < FCount; ++I) {
        const std::string& Name = FNames[I];
        if (Name.size() == 1) continue;
        unsigned Slot = FoldedHash(Name) & FMask;
        while (FSlots[Slot] != -1 && !EqualsFolded(Name, FKeys[Slot])) Slot = (Slot + 1) & FMask;
        // A symbol already held keeps its first entry.
        if (FSlots[Slot] != -1) continue;
        FSlots[Slot] = I;
        FKeys[Slot].resize(Name.size());
        for (std::size_t K = 0; K < Name.size(); ++K)
            FKeys[Slot][K] = static_cast<char>(Lower(Name[K]));
    }
}

int TManageFun::FindLong(std::string_view Symbol) const {
    unsigned Slot = FoldedHash(Symbol) & FMask;
    while (FSlots[Slot] != -1) {
        if (EqualsFolded(Symbol, FKeys[Slot])) return FSlots[Slot];
        Slot = (Slot + 1) & FMask;
    }
    return -1;
}

namespace {

[[noreturn]] void NotListed() { throw FunError(engine::UnknownSymbol); }

} // namespace

int TManageFun::GetPri(std::string_view Symbol) const {
    const int I = Find(Symbol);
    if (I < 0) NotListed();
    return FPri[static_cast<std::size_t>(I)];
}

int TManageFun::GetArgCount(std::string_view Symbol) const {
    const int I = Find(Symbol);
    if (I < 0) NotListed();
    return FArgCount[static_cast<std::size_t>(I)];
}

const std::string& TManageFun::GetProcName(std::string_view Symbol) const {
    const int I = Find(Symbol);
    if (I < 0) NotListed();
    return FProcNames[I];
}

const TManageFun& engine::Registry() {
    // Start-up lets no command run without the registry; this keeps a wrong order from
    // turning into a crash.
    if (FunManager == nullptr) throw Exception("The function registry has not been built");
    return *FunManager;
}
