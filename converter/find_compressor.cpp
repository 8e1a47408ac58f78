#include "converter/find_compressor.h"

#include "platform/files.h"
#include "platform/search_path.h"

static bool Contains(const ShortString& text, uint8_t byte) {
    for (unsigned i = 1; i <= text.Length(); ++i)
        if (text[i] == byte) return true;
    return false;
}

static bool Usable(const ShortString& path, bool mustBeExecutable) {
    return mustBeExecutable ? IsExecutableFile(path) : FileExists(path) && !IsDirectory(path);
}

static bool SearchFor(const ShortString& name, bool mustBeExecutable, ShortString& found) {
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

CompressorSearch FindCompressor(const ShortString& name, ShortString& path) {
    ShortString found;
    bool located = false;
    if (Contains(name, '.')) {
        located = SearchFor(name, false, found);
    } else {
        constexpr const char* Suffixes[] = {".EXE", ".COM", ".BAT"};
        for (const char* suffix : Suffixes) {
            ShortString candidate = name;
            AppendText(candidate, suffix);
            if ((located = SearchFor(candidate, false, found))) break;
        }
        if (!located) located = SearchFor(name, true, found);
    }
    if (!located) return CompressorSearch::NotFound;
    if (!FullPath(found, path)) {
        path = found;
        return CompressorSearch::PathTooLong;
    }
    return path.Length() + 1u > CompressorLimit ? CompressorSearch::PathTooLong : CompressorSearch::Found;
}
