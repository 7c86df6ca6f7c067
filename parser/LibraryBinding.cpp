#include "LibraryBinding.h"

#include "Files.h"
#include "parser.h"

#include <memory>

namespace {
using GetFunListProc = void (*)(TStrings* List);
} // namespace

bool BindFunctionLibrary(const std::string& Path) {
    // The registry lives until the process ends and is never rebuilt; a second main window in
    // the same process (the window tests make several) uses the one already built.
    if (FunManager != nullptr) return true;
    if (!FileExists(Path)) return false;
    const HMODULE Handle = LoadLibraryA(Path.c_str());
    if (Handle == nullptr) return false;
    const auto GetFunList = reinterpret_cast<GetFunListProc>(GetProcAddress(Handle, "GetFunList"));
    if (GetFunList == nullptr) return false;
    std::unique_ptr<TManageFun> Registry;
    try {
        TStringList FunList;
        GetFunList(&FunList);
        Registry = std::make_unique<TManageFun>(FunList);
    } catch (...) {
        return false;
    }
    // A registry without a single entry cannot compute any expression.
    if (Registry->FCount == 0) return false;
    LibHandle = Handle;
    FunManager = Registry.release();
    return true;
}
