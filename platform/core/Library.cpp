#include "Library.h"

#include "ElfCheck.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdint>
#include <cstring>

namespace {

// What dlsym found, kept per thread for the names asked last: the engine asks for the entry
// point of every operator of every point of a curve, and dlsym costs more than the arithmetic.
// A loaded module's exports cannot change, so an entry stays good until a module is freed.
// Freeing any module makes every thread drop all it keeps, since the loader may give the next
// module the freed one's handle. Names that dlsym does not find are not kept: asking for them
// again fails again.
std::atomic<unsigned> FreedModules{0};

constexpr std::size_t KeptNameMax = 23;

// An entry is found by where the caller keeps the name, which a caller that asks again and
// again keeps in one place (the registry keeps each entry point's name for good), and answers
// only when the bytes there are still the name it was found for.
struct KeptAddress {
    HMODULE Module;
    const char* Where;
    FARPROC Address;
    char Name[KeptNameMax + 1]; // with its terminating zero
};

constexpr int KeptSlotBits = 7;
constexpr std::size_t KeptSlots = std::size_t{1} << KeptSlotBits;

struct KeptAddresses {
    unsigned Freed; // FreedModules when the slots were last valid
    KeptAddress Slots[KeptSlots];
};

// Zero-initialised, without a constructor: reaching it costs no guard.
thread_local KeptAddresses Kept;

KeptAddress& SlotOf(HMODULE Module, const char* ProcName) {
    const auto Key = reinterpret_cast<std::uintptr_t>(ProcName) ^
                     (reinterpret_cast<std::uintptr_t>(Module) >> 4);
    return Kept.Slots[(Key * 0x9E3779B97F4A7C15u) >> (64 - KeptSlotBits)];
}

// Whether the text is the name kept; the names are a few bytes long, too short for a library
// call.
bool SameName(const char* Kept, const char* Name) {
    for (std::size_t I = 0; I <= KeptNameMax; ++I) {
        if (Kept[I] != Name[I]) return false;
        if (Name[I] == '\0') return true;
    }
    return false;
}

// dlsym's answer, kept when it finds the name and the name is not too long to keep.
[[gnu::noinline]] FARPROC LookUp(HMODULE Module, const char* ProcName) {
    // A data pointer from the loader turned into a function pointer, as POSIX allows for dlsym.
    const auto Address = reinterpret_cast<FARPROC>(dlsym(Module, ProcName));
    const std::size_t Length = std::strlen(ProcName);
    if (Address == nullptr || Length > KeptNameMax) return Address;
    KeptAddress& Slot = SlotOf(Module, ProcName);
    Slot.Module = Module;
    Slot.Where = ProcName;
    Slot.Address = Address;
    std::memcpy(Slot.Name, ProcName, Length + 1);
    return Address;
}

} // namespace

HMODULE LoadLibraryA(const char* FileName) {
    if (FileName == nullptr || FileName[0] != '/') return nullptr;
    // The loader itself would map a cut-off or malformed file and fault on the missing bytes.
    if (!IsLoadableElfFile(FileName)) return nullptr;
    return dlopen(FileName, RTLD_NOW | RTLD_LOCAL);
}

FARPROC GetProcAddress(HMODULE Module, const char* ProcName) {
    if (Module == nullptr || ProcName == nullptr) return nullptr;
    KeptAddresses& K = Kept;
    const unsigned Freed = FreedModules.load(std::memory_order_acquire);
    if (K.Freed != Freed) [[unlikely]] {
        std::memset(K.Slots, 0, sizeof K.Slots);
        K.Freed = Freed;
    }
    const KeptAddress& Slot = SlotOf(Module, ProcName);
    if (Slot.Module == Module && Slot.Where == ProcName && SameName(Slot.Name, ProcName))
        return Slot.Address;
    return LookUp(Module, ProcName);
}

bool FreeLibrary(HMODULE Module) {
    if (Module == nullptr) return false;
    FreedModules.fetch_add(1, std::memory_order_acq_rel);
    return dlclose(Module) == 0;
}
