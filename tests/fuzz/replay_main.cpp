// SPDX-License-Identifier: MIT
// Runs kept inputs through a fuzz target without libFuzzer's driver, so that
// the suite holds every input of the corpus for good. Each argument is a
// file, or a directory whose files run in name order. A target reports a
// broken rule by aborting; an argument that holds no input at all fails too,
// since a corpus that went missing must not pass.
#include <dirent.h>
#include <stdint.h>
#include <stdio.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/scratch_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

static std::vector<std::string> InputsOf(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return {};
    if (!S_ISDIR(info.st_mode)) return {path};
    std::vector<std::string> inputs;
    if (DIR* directory = opendir(path.c_str())) {
        while (dirent* entry = readdir(directory)) {
            std::string name = path + "/" + entry->d_name;
            if (stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode)) inputs.push_back(name);
        }
        closedir(directory);
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

int main(int argumentCount, char** arguments) {
    size_t replayed = 0;
    for (int i = 1; i < argumentCount; ++i) {
        std::vector<std::string> inputs = InputsOf(arguments[i]);
        if (inputs.empty()) {
            fprintf(stderr, "No inputs in %s\n", arguments[i]);
            return 1;
        }
        for (const std::string& input : inputs) {
            // Named first, so that a target that aborts leaves the input's name behind.
            fprintf(stderr, "%s\n", input.c_str());
            std::string bytes = ReadFileText(input);
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            ++replayed;
        }
    }
    printf("%zu inputs replayed\n", replayed);
    return replayed > 0 ? 0 : 1;
}
