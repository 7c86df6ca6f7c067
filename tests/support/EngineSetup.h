// Sets up the expression engine as the program's start-up does: loads the built function
// library by its absolute path, fills a line list through its GetFunList and builds the
// registry from it. Done once per process; like the program, nothing releases the two.
#pragma once

#include "Library.h"
#include "Strings.h"
#include "parser.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

// The function list that a loaded library's GetFunList fills.
inline TStringList LibraryFunList(HMODULE Module) {
    const auto GetFunList =
        reinterpret_cast<void (*)(TStrings*)>(GetProcAddress(Module, "GetFunList"));
    if (GetFunList == nullptr) throw std::runtime_error("no entry point GetFunList");
    TStringList List;
    GetFunList(&List);
    return List;
}

inline void SetUpEngine() {
    static const bool Ready = [] {
        const HMODULE Module = LoadLibraryA(KELVANE_PATH);
        if (Module == nullptr) throw std::runtime_error(std::string("cannot load ") + KELVANE_PATH);
        const TStringList List = LibraryFunList(Module);
        LibHandle = Module;
        FunManager = new TManageFun(List);
        return true;
    }();
    (void)Ready;
}

// Appends one record of seven lines to a function list: the separator, then the six fields
// (symbol, kind, operand count, entry point, description, priority).
inline constexpr const char* RecordSeparator = "-----------------";

template <typename Fields>
void AddRecord(TStringList& List, const Fields& Record, const char* Separator = RecordSeparator) {
    List.Add(Separator);
    for (const char* Field : Record) List.Add(Field);
}

inline void AddRecord(TStringList& List, std::initializer_list<const char*> Record,
                      const char* Separator = RecordSeparator) {
    AddRecord<std::initializer_list<const char*>>(List, Record, Separator);
}

// Puts another registry in place of the library's for the life of the object, for tests that
// need a list the library does not give.
class ScopedRegistry {
public:
    explicit ScopedRegistry(const TStringList& List) : FRegistry(List) {
        SetUpEngine();
        FSaved = FunManager;
        FunManager = &FRegistry;
    }
    ~ScopedRegistry() { FunManager = FSaved; }
    ScopedRegistry(const ScopedRegistry&) = delete;
    ScopedRegistry& operator=(const ScopedRegistry&) = delete;

    TManageFun& Registry() { return FRegistry; }

private:
    TManageFun FRegistry;
    TManageFun* FSaved = nullptr;
};
