/*
 * Turns the flat line list of a function library into parallel arrays, one element per record, and
 * answers lookups by symbol from them. The constructor reads the records and then calls
 * BuildIndex, which puts one-character symbols in a direct array and the others in an
 * open-addressed hash table that FindLong probes. Letter case is folded on both sides, and the
 * first of two equal symbols wins. The rest of the engine reaches the table through Registry,
 * which raises while FunManager is null.
 */
#include "AsciiCase.h"
#include "EngineInternals.h"
#include "NumberText.h"
#include "SysUtils.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

// Null until a binding succeeds. PutRegistry swaps this pointer alone, so entry points still come
// from LibHandle.
TManageFun* FunManager = nullptr;
HMODULE LibHandle = nullptr;

namespace {

constexpr int RecordLines = 7;

constexpr std::size_t HeadBytes = 8;

// The first eight bytes of the symbol in lower case, packed into one number. Only ASCII
// letters are folded, as the line list's index-of does.
std::uint64_t FoldedHead(std::string_view S) {
    std::uint64_t Head = 0;
    const std::size_t N = std::min(S.size(), HeadBytes);
    // The first character lands in the lowest byte: "AB" gives 0x6261.
    for (std::size_t I = 0; I < N; ++I) Head |= std::uint64_t{FoldedCase(S[I])} << (8 * I);
    return Head;
}

// The high half of the product is taken because its low bits would depend on the first characters
// alone, and callers mask the low bits of the result.
unsigned Spread(std::uint64_t Head, std::size_t Length) {
    return static_cast<unsigned>(((Head ^ Length) * 0x9E3779B97F4A7C15u) >> 32);
}

// Key must be folded already; only S is folded here.
bool EqualsFolded(std::string_view S, const std::string& Key) {
    if (S.size() != Key.size()) return false;
    for (std::size_t I = 0; I < S.size(); ++I) {
        if (FoldedCase(S[I]) != static_cast<unsigned char>(Key[I])) return false;
    }
    return true;
}

} // namespace

TManageFun::TManageFun(const TStringList& List) {
    static std::atomic<std::uint64_t> Made{0};
    // Serials start at 1, which leaves 0 free for ReplaceX to mean that nothing is kept.
    FSerial = ++Made;
    // An incomplete last record is dropped: 15 lines make 2 records.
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
        // Anything but an exact "F" sets the flag, an empty line or "f" included.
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
    // Runs backwards so that the earliest duplicate is written last and stays.
    for (int I = FCount - 1; I >= 0; --I) {
        const std::string& Name = FNames[I];
        if (Name.size() == 1) FSingle[FoldedCase(Name[0])] = I;
    }
    // A power of two lets the mask replace a modulo, and at least half the slots stay empty, so
    // every probe ends. 20 entries give 64 slots.
    std::size_t Size = 8;
    while (Size < 2 * static_cast<std::size_t>(FCount)) Size *= 2;
    FMask = static_cast<unsigned>(Size - 1);
    FSlots.assign(Size, Slot());
    FKeys.assign(Size, std::string());
    for (int I = 0; I < FCount; ++I) {
        const std::string& Name = FNames[I];
        if (Name.size() == 1) continue;
        const std::uint64_t Head = FoldedHead(Name);
        unsigned At = Spread(Head, Name.size()) & FMask;
        bool Held = false;
        for (; FSlots[At].Entry != -1; At = (At + 1) & FMask) {
            const Slot& S = FSlots[At];
            // Up to eight bytes, head and length settle equality; longer symbols also need the
            // folded key.
            if (S.Head == Head && S.Length == Name.size() &&
                (Name.size() <= HeadBytes || EqualsFolded(Name, FKeys[At]))) {
                Held = true;
                break;
            }
        }
        // A symbol already held keeps its first entry.
        if (Held) continue;
        FSlots[At] = Slot{Head, Name.size(), I};
        if (Name.size() > HeadBytes) {
            FKeys[At].resize(Name.size());
            for (std::size_t K = 0; K < Name.size(); ++K)
                FKeys[At][K] = static_cast<char>(FoldedCase(Name[K]));
        }
    }
}

// Follows the same probe path as BuildIndex, so an empty slot proves the symbol absent.
// One-character symbols are not in this table and give -1.
int TManageFun::FindLong(std::string_view Symbol) const {
    const std::uint64_t Head = FoldedHead(Symbol);
    for (unsigned At = Spread(Head, Symbol.size()) & FMask;; At = (At + 1) & FMask) {
        const Slot& S = FSlots[At];
        if (S.Entry == -1) return -1;
        if (S.Head == Head && S.Length == Symbol.size() &&
            (Symbol.size() <= HeadBytes || EqualsFolded(Symbol, FKeys[At])))
            return S.Entry;
    }
}

void engine::RaiseUnknownSymbol() { throw FunError(UnknownSymbol); }

int TManageFun::GetPri(std::string_view Symbol) const {
    const int I = Find(Symbol);
    if (I < 0) engine::RaiseUnknownSymbol();
    return FPri[static_cast<std::size_t>(I)];
}

int TManageFun::GetArgCount(std::string_view Symbol) const {
    const int I = Find(Symbol);
    if (I < 0) engine::RaiseUnknownSymbol();
    return FArgCount[static_cast<std::size_t>(I)];
}

const std::string& TManageFun::GetProcName(std::string_view Symbol) const {
    const int I = Find(Symbol);
    if (I < 0) engine::RaiseUnknownSymbol();
    return FProcNames[I];
}

const TManageFun& engine::Registry() {
    // Start-up lets no command run without the registry; this keeps a wrong order from
    // turning into a crash.
    if (FunManager == nullptr) throw Exception("The function registry has not been built");
    return *FunManager;
}
