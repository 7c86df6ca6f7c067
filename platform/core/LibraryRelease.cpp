/*
 * Checks the handle first, so dlclose is never given null.
 */
#include "LibraryRelease.h"

#include <dlfcn.h>

bool FreeLibrary(HMODULE Module) { return Module != nullptr && dlclose(Module) == 0; }
