// Release of a loaded library.
#pragma once

#include "Library.h"

// Gives back one load of the module; the loader unmaps it when no load is left, after which
// its handle and every entry point found in it are void. False when no module is given or the
// loader refuses.
bool FreeLibrary(HMODULE Module);
