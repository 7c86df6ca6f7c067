// A folder of its own under the system's temporary folder, open for every user to pass through
// (the unprivileged runs of some tests read files in it), removed with all it holds.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& Prefix = "quorvel") {
        std::string Pattern =
            (std::filesystem::temp_directory_path() / (Prefix + "-XXXXXX")).string();
        if (mkdtemp(Pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
        FPath = Pattern;
        chmod(Pattern.c_str(), 0755);
    }
    ~TemporaryFolder() {
        std::error_code Ignored;
        std::filesystem::remove_all(FPath, Ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return FPath; }
    // The path of a file of that name in the folder.
    std::string Path(const std::string& Name) const { return (FPath / Name).string(); }
    // Writes the bytes into a file of that name in the folder and gives its path.
    std::string Write(const std::string& Name, const std::string& Bytes) const {
        const std::string File = Path(Name);
        std::ofstream(File, std::ios::binary) << Bytes;
        return File;
    }

private:
    std::filesystem::path FPath;
};
