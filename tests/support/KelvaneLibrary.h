// Loads the built function library by absolute path and binds entry points by name through the
// platform's calls, as the program does; nothing links the tests to the library.
#pragma once

#include "Library.h"
#include "Strings.h"

#include <stdexcept>
#include <string>

class KelvaneLibrary {
public:
    using Unary = double (*)(double);
    using Binary = double (*)(double, double);
    using FunList = void (*)(TStrings*);

    KelvaneLibrary() : FHandle(LoadLibraryA(KELVANE_PATH)) {
        if (FHandle == nullptr)
            throw std::runtime_error(std::string("cannot load ") + KELVANE_PATH);
    }
    ~KelvaneLibrary() { FreeLibrary(FHandle); }
    KelvaneLibrary(const KelvaneLibrary&) = delete;
    KelvaneLibrary& operator=(const KelvaneLibrary&) = delete;

    void* Symbol(const std::string& Name) const {
        return reinterpret_cast<void*>(GetProcAddress(FHandle, Name.c_str()));
    }

    template <typename Fn>
    Fn Bind(const std::string& Name) const {
        void* Address = Symbol(Name);
        if (Address == nullptr) throw std::runtime_error("no entry point " + Name);
        return reinterpret_cast<Fn>(Address);
    }

    // The lines that the library's GetFunList appends to an empty list.
    TStringList Lines() const {
        TStringList List;
        Bind<FunList>("GetFunList")(&List);
        return List;
    }

    static const char* Path() { return KELVANE_PATH; }

private:
    HMODULE FHandle;
};
