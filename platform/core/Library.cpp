#include "Library.h"

#include "ElfCheck.h"

#include <dlfcn.h>

HMODULE LoadLibraryA(const char* FileName) {
    if (FileName == nullptr || FileName[0] != '/') return nullptr;
    // The loader itself would map a cut-off or malformed file and fault on the missing bytes.
    if (!IsLoadableElfFile(FileName)) return nullptr;
    return dlopen(FileName, RTLD_NOW | RTLD_LOCAL);
}

FARPROC GetProcAddress(HMODULE Module, const char* ProcName) {
    if (Module == nullptr || ProcName == nullptr) return nullptr;
    // A data pointer from the loader turned into a function pointer, as POSIX allows for dlsym.
    return reinterpret_cast<FARPROC>(dlsym(Module, ProcName));
}
