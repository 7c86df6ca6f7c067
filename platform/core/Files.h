// File names and the file-existence test of the run-time library.
#pragma once

#include <string>

// The path up to and including its last "/"; empty when it has none.
std::string ExtractFilePath(const std::string& Path);

// True only for an existing file (or a link to one); false for a missing path and a folder.
bool FileExists(const std::string& Path);
