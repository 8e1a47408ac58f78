// SPDX-License-Identifier: MIT
#include "converter/find_program.h"

#include "platform/files.h"
#include "platform/search_path.h"

static bool Usable(const ShortString& path, bool mustBeExecutable) {
    return mustBeExecutable ? IsExecutableFile(path) : FileExists(path) && !IsDirectory(path);
}

bool FindProgram(const ShortString& name, bool mustBeExecutable, ShortString& found) {
    if (Usable(name, mustBeExecutable)) {
        found = name;
        return true;
    }
    // As the command interpreter does, a name with a directory is not looked for along PATH.
    if (NameHasDirectory(name)) return false;
    ShortString directory;
    for (uint16_t index = 0; SearchPathEntry(index, directory); ++index) {
        // An empty entry stands for the current directory, already searched.
        if (directory.Length() == 0) continue;
        ShortString candidate;
        if (!JoinPath(directory, name, candidate)) continue;
        if (Usable(candidate, mustBeExecutable)) {
            found = candidate;
            return true;
        }
    }
    return false;
}
