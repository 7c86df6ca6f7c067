/*
 * Cuts paths purely as text, and tests for regular files with file-system errors answered as
 * false.
 */
#include "Files.h"

#include <filesystem>

std::string ExtractFilePath(const std::string& Path) {
    const size_t Slash = Path.find_last_of('/');
    return Slash == std::string::npos ? std::string() : Path.substr(0, Slash + 1);
}

bool FileExists(const std::string& Path) {
    std::error_code Error;
    return std::filesystem::is_regular_file(Path, Error);
}
