// SPDX-License-Identifier: MIT
// Scratch files for tests: a fresh directory under /tmp that removes itself
// with all it holds, and whole files written and read as byte strings.
#pragma once
#include <ftw.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>

// A unique directory under /tmp for the life of the object. It is removed
// entry by entry (nftw), never through a shell, so no name a test makes in it
// can act as a command.
class ScratchDirectory {
public:
    // /tmp/ followed by prefix and six characters that make the name unique.
    explicit ScratchDirectory(const std::string& prefix = "corvane-test-") {
        std::string pattern = "/tmp/" + prefix + "XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            // Going on would put the test's files at the root of the file system.
            perror(pattern.c_str());
            abort();
        }
        Root = pattern;
    }
    ~ScratchDirectory() { Remove(); }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::string& Path() const { return Root; }
    std::string Path(const std::string& name) const { return Root + "/" + name; }

    // Makes the directory name (a path inside this one); returns its full path.
    std::string MakeDirectory(const std::string& name) const {
        std::string path = Path(name);
        mkdir(path.c_str(), 0755);
        return path;
    }

    // Removes the directory and everything in it; true once it is gone.
    bool Remove() {
        if (!Removed) Removed = nftw(Root.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS) == 0;
        return Removed;
    }

private:
    // Depth first, so a directory is empty by the time it comes; links are removed, not followed.
    static int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) { return remove(path); }

    std::string Root;
    bool Removed = false;
};

// Writes bytes to path, replacing what it held; false when not all of them could be written.
inline bool WriteFileText(const std::string& path, const std::string& bytes) {
    FILE* file = fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    bool written = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return fclose(file) == 0 && written;
}

// Every byte of the file at path; empty when it cannot be read.
inline std::string ReadFileText(const std::string& path) {
    std::string bytes;
    FILE* file = fopen(path.c_str(), "rb");
    if (file == nullptr) return bytes;
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
    fclose(file);
    return bytes;
}
