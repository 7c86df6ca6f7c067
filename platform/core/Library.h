// Run-time loading of a shared library and look-up of its entry points by name.
#pragma once

// The module handle of a loaded library; nullptr when none is loaded.
using HMODULE = void*;
// The address of an entry point; to be cast to the entry point's own type before a call.
using FARPROC = void (*)();

// Loads the library at an absolute path, binding every symbol at once and keeping them out of
// the global scope. Answers nullptr when the file cannot be loaded, also for a relative path
// (a bare name would send the loader through its search path) and for a file that is no
// well-formed shared object of this machine (ElfCheck.h), which is never handed to the loader.
HMODULE LoadLibraryA(const char* FileName);

// The entry point exported under exactly this name (letter case counts), or nullptr when the
// library has none or no library is given. What it finds is kept until a module is freed.
FARPROC GetProcAddress(HMODULE Module, const char* ProcName);

// Releases one load of the library; the last release unloads it, and its handle and entry
// points are then no longer valid. False for no library and when the loader refuses.
bool FreeLibrary(HMODULE Module);
