// SPDX-License-Identifier: MIT
#include "converter/check_files.h"

#include "converter/command_line.h"
#include "converter/convert_files.h"
#include "converter/find_sources.h"
#include "converter/obtain_working_memory.h"
#include "converter/prepare_text.h"
#include "converter/working_memory.h"
#include "platform/files.h"

// Goes through the pattern operands one by one and prepares the text of each match, with working
// memory taken and given back per file.
void CheckFiles(ConverterState& state) {
    const CommandLine& command = state.Command;
    for (int position = NextPattern(command, 0); position != 0; position = NextPattern(command, position)) {
        if (!FindFirstSource(state, position)) continue;
        do {
            // In a do-while, continue goes on to the FindNext condition, so an over-long path
            // skips one match only.
            if (!NameSource(state)) continue;
            ObtainWorkingMemory(state);
            PrepareText(state);
            ReleaseWorkingMemory(state);
        } while (FindNext(state.Search) == 0);
        EndSearch(state.Search);
    }
}
