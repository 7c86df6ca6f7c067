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
constexpr std::size_t KeptSlots = 64; // a power of two, above the library's 40 exports

struct KeptAddress {
    HMODULE Module;
    FARPROC Address;
    unsigned char Length; // of Name; 0 for a free slot, as no name is empty
    char Name[KeptNameMax];
};

struct KeptAddresses {
    unsigned Freed; // FreedModules when the slots were last valid
    KeptAddress Slots[KeptSlots];
};

// Zero-initialised, without a constructor: reaching it costs no guard.
thread_local KeptAddresses Kept;

KeptAddress& SlotOf(HMODULE Module, const char* Name, std::size_t Length) {
    // FNV-1a over the name's bytes, started from the handle.
    std::uint64_t Hash = 14695981039346656037u ^ reinterpret_cast<std::uintptr_t>(Module);
    for (std::size_t I = 0; I < Length; ++I)
        Hash = (Hash ^ static_cast<unsigned char>(Name[I])) * 1099511628211u;
    return Kept.Slots[(Hash ^ (Hash >> 32)) & (KeptSlots - 1)];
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
    const unsigned Freed = FreedModules.load(std::memory_order_acquire);
    if (Kept.Freed != Freed) {
        std::memset(Kept.Slots, 0, sizeof Kept.Slots);
        Kept.Freed = Freed;
    }
    const std::size_t Length = std::strlen(ProcName);
    KeptAddress* Slot = nullptr;
    if (Length > 0 && Length <= KeptNameMax) {
        Slot = &SlotOf(Module, ProcName, Length);
        if (Slot->Module == Module && Slot->Length == Length &&
            std::memcmp(Slot->Name, ProcName, Length) == 0)
            return Slot->Address;
    }
    // A data pointer from the loader turned into a function pointer, as POSIX allows for dlsym.
    const auto Address = reinterpret_cast<FARPROC>(dlsym(Module, ProcName));
    if (Slot != nullptr && Address != nullptr) {
        Slot->Module = Module;
        Slot->Address = Address;
        Slot->Length = static_cast<unsigned char>(Length);
        std::memcpy(Slot->Name, ProcName, Length);
    }
    return Address;
}

bool FreeLibrary(HMODULE Module) {
    if (Module == nullptr) return false;
    FreedModules.fetch_add(1, std::memory_order_acq_rel);
    return dlclose(Module) == 0;
}
