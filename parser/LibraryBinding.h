// Binding of the function library at start-up.
#pragma once

#include <string>

// Loads the library at the path, asks it for its function list and builds the registry
// (FunManager, LibHandle). False, with nothing set, when the file is missing or is a folder,
// cannot be loaded, has no "GetFunList" or gives a list that makes no registry; every one of
// these leaves the program without the operators it needs.
bool BindFunctionLibrary(const std::string& Path);
