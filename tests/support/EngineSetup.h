// Sets up the expression engine through the program's own binding of the built function
// library, loaded by its absolute path. Done once per process; like the program, nothing
// releases the registry or the library.
#pragma once

#include "LibraryBinding.h"
#include "Strings.h"
#include "parser.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

inline void SetUpEngine() {
    static const bool Ready = [] {
        if (BindFunctionLibrary(KELVANE_PATH) != BindResult::Bound)
            throw std::runtime_error(std::string("cannot bind ") + KELVANE_PATH);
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
        FSaved = PutRegistry(&FRegistry);
    }
    ~ScopedRegistry() { PutRegistry(FSaved); }
    ScopedRegistry(const ScopedRegistry&) = delete;
    ScopedRegistry& operator=(const ScopedRegistry&) = delete;

    TManageFun& Registry() { return FRegistry; }

private:
    TManageFun FRegistry;
    TManageFun* FSaved = nullptr;
};
