// The one place that binds the function library to the engine: it loads the library, fills a
// line list through its GetFunList and builds the registry from it. Nothing else sets the
// engine's FunManager and LibHandle.
#pragma once

#include <string>

class TManageFun;

// How a binding ended. Every kind but Bound leaves the engine without the operators it needs,
// with FunManager and LibHandle as they were and no load of the library left behind.
enum class BindResult {
    Bound,         // the registry is in place
    FileMissing,   // no file at the path, or a folder there
    NotLoadable,   // the file is no library that this machine can load
    NoFunList,     // the library exports no "GetFunList"
    NoRegistry,    // GetFunList fails, or its list holds a field that makes no registry
    EmptyRegistry, // the list makes a registry without a single entry
};

// Binds the library at the absolute path. The registry lives until the process ends and is
// never rebuilt: once one is in place, a later binding answers Bound without looking at the
// path (the window tests create several main windows in one process).
BindResult BindFunctionLibrary(const std::string& Path);

// Puts another registry in place of the one the engine uses, and gives back the one that was
// there; the library stays bound. For tests that need a list the library does not give; the
// caller owns both registries.
TManageFun* PutRegistry(TManageFun* Registry);
