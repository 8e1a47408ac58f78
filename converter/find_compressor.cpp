// SPDX-License-Identifier: MIT
#include "converter/find_compressor.h"

#include "converter/find_program.h"
#include "platform/files.h"

// Tries one candidate name after another through FindProgram, then expands the first hit to a full
// path and checks its length. Without a hit, path is left as it was.
static bool Contains(const ShortString& text, uint8_t byte) {
    for (unsigned i = 1; i <= text.Length(); ++i)
        if (text[i] == byte) return true;
    return false;
}

CompressorSearch FindCompressor(const ShortString& name, ShortString& path) {
    ShortString found;
    bool located = false;
    if (Contains(name, '.')) {
        located = FindProgram(name, false, found);
    } else {
        constexpr const char* Suffixes[] = {".EXE", ".COM", ".BAT"};
        for (const char* suffix : Suffixes) {
            ShortString candidate = name;
            AppendText(candidate, suffix);
            if ((located = FindProgram(candidate, false, found))) break;
        }
        // With no suffix to mark it as a program, the bare name has to be an executable file.
        if (!located) located = FindProgram(name, true, found);
    }
    if (!located) return CompressorSearch::NotFound;
    if (!FullPath(found, path)) {
        path = found;
        return CompressorSearch::PathTooLong;
    }
    // The 1 is the space added later: 89 bytes fit, 90 do not.
    return path.Length() + 1u > CompressorLimit ? CompressorSearch::PathTooLong : CompressorSearch::Found;
}
