// Whether a file is a shared object that this process's loader can map safely.
//
// The loader maps each loadable segment as its program header declares it and trusts the file
// to hold the bytes: a segment that runs past the end of a cut-off file is mapped all the same,
// and the first touch of its missing pages kills the process with a bus error. A file is
// therefore accepted only when it is an ELF shared object of this process's class, byte order
// and machine whose program headers, and every segment they declare, lie inside the file, with
// its dynamic entries inside a loadable segment and ended there. What the segments hold beyond
// that (code, relocations, symbols) is not examined: loading a library runs its code anyway.
#pragma once

#include <string_view>

// The check on a file's whole contents held in memory.
bool IsLoadableElf(std::string_view File);

// The check on the file at the path, reading only its headers. False also for anything that is
// not a regular file and for a file that cannot be opened or read.
bool IsLoadableElfFile(const char* Path);
