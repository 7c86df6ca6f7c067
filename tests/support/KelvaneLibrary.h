// Loads the built function library by absolute path and binds entry points by name, as the
// program does; nothing links the tests to the library.
#pragma once

#include "Strings.h"

#include <dlfcn.h>
#include <stdexcept>
#include <string>

class KelvaneLibrary {
public:
    using Unary = double (*)(double);
    using Binary = double (*)(double, double);
    using FunList = void (*)(TStrings*);

    KelvaneLibrary() : FHandle(dlopen(KELVANE_PATH, RTLD_NOW | RTLD_LOCAL)) {
        if (FHandle == nullptr) throw std::runtime_error(std::string("dlopen: ") + dlerror());
    }
    ~KelvaneLibrary() { dlclose(FHandle); }
    KelvaneLibrary(const KelvaneLibrary&) = delete;
    KelvaneLibrary& operator=(const KelvaneLibrary&) = delete;

    void* Symbol(const std::string& Name) const { return dlsym(FHandle, Name.c_str()); }

    template <typename Fn>
    Fn Bind(const std::string& Name) const {
        void* Address = Symbol(Name);
        if (Address == nullptr) throw std::runtime_error("no entry point " + Name);
        return reinterpret_cast<Fn>(Address);
    }

    static const char* Path() { return KELVANE_PATH; }

private:
    void* FHandle;
};
