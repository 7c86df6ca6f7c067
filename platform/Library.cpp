#include "Library.h"

#include <dlfcn.h>

HMODULE LoadLibraryA(const char* FileName) {
    if (FileName == nullptr || FileName[0] != '/') return nullptr;
    return dlopen(FileName, RTLD_NOW | RTLD_LOCAL);
}

FARPROC GetProcAddress(HMODULE Module, const char* ProcName) {
    if (Module == nullptr || ProcName == nullptr) return nullptr;
    // A data pointer from the loader turned into a function pointer, as POSIX allows for dlsym.
    return reinterpret_cast<FARPROC>(dlsym(Module, ProcName));
}
