#include "LibraryBinding.h"

#include "Files.h"
#include "Library.h"
#include "parser.h"

#include <memory>

namespace {

using GetFunListProc = void (*)(TStrings* List);

// What the loaded library's list makes; the kind of failure otherwise. The caller still holds
// the library's load.
BindResult BuildRegistry(HMODULE Library, std::unique_ptr<TManageFun>& Registry) {
    const auto GetFunList = reinterpret_cast<GetFunListProc>(GetProcAddress(Library, "GetFunList"));
    if (GetFunList == nullptr) return BindResult::NoFunList;
    try {
        TStringList FunList;
        GetFunList(&FunList);
        Registry = std::make_unique<TManageFun>(FunList);
    } catch (...) {
        return BindResult::NoRegistry;
    }
    // A registry without a single entry cannot compute any expression.
    return Registry->FCount == 0 ? BindResult::EmptyRegistry : BindResult::Bound;
}

} // namespace

BindResult BindFunctionLibrary(const std::string& Path) {
    if (FunManager != nullptr) return BindResult::Bound;
    if (!FileExists(Path)) return BindResult::FileMissing;
    const HMODULE Library = LoadLibraryA(Path.c_str());
    if (Library == nullptr) return BindResult::NotLoadable;
    std::unique_ptr<TManageFun> Registry;
    const BindResult Result = BuildRegistry(Library, Registry);
    if (Result != BindResult::Bound) {
        // The registry, if any, goes first: nothing of the library may outlive its load.
        Registry.reset();
        FreeLibrary(Library);
        return Result;
    }
    LibHandle = Library;
    FunManager = Registry.release();
    return BindResult::Bound;
}

TManageFun* PutRegistry(TManageFun* Registry) {
    TManageFun* const Previous = FunManager;
    FunManager = Registry;
    return Previous;
}
