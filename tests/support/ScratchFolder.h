// A folder of its own under the temporary folder, open for every user to pass through, removed
// with the files written into it.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& Prefix = "scratch") {
        std::string Pattern = "/tmp/" + Prefix + "-XXXXXX";
        if (mkdtemp(Pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
        FPath = Pattern;
        chmod(FPath.c_str(), 0755);
    }
    ~ScratchFolder() {
        for (const std::string& F : FFiles) std::remove(F.c_str());
        rmdir(FPath.c_str());
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string Write(const std::string& Name, const std::string& Bytes) {
        const std::string File = FPath + "/" + Name;
        std::ofstream(File, std::ios::binary) << Bytes;
        FFiles.push_back(File);
        return File;
    }
    std::string Path(const std::string& Name) {
        FFiles.push_back(FPath + "/" + Name);
        return FFiles.back();
    }

private:
    std::string FPath;
    std::vector<std::string> FFiles;
};
