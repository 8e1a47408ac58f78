// SPDX-License-Identifier: MIT
#include "converter/find_sources.h"

#include "converter/convert_files.h"
#include "converter/file_failures.h"
#include "platform/files.h"
#include "platform/process.h"

bool FindFirstSource(ConverterState& state, int position) {
    state.Pattern = Argument(position);
    if (ArgumentLength(position) > PatternLimit) {
        // The message shows the first 255 bytes.
        FileError(state, "Pattern too long: ", state.Pattern, " . . .  Max length: 255 bytes.");
        return false;
    }
    state.Pattern = PatternForSearch(state.Pattern);
    // The search finds the pattern's directory as it is on disk
    // (Search.Directory), through which the files are read.
    if (FindFirst(state.Pattern, AttrAnySource, state.Search) == 0) return true;
    FileError(state, "No files matching ", state.Pattern);
    return false;
}
