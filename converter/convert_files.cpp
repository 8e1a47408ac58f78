// SPDX-License-Identifier: MIT
#include "converter/convert_files.h"

#include "converter/file_failures.h"
#include "converter/messages.h"
#include "converter/obtain_working_memory.h"
#include "converter/prepare_text.h"
#include "converter/refused_files.h"
#include "converter/stop_converter.h"
#include "converter/viewer_commands.h"
#include "converter/working_memory.h"
#include "converter/write_viewer.h"
#include "converter/written_viewers.h"
#include "platform/console.h"
#include "platform/files.h"

bool NameSource(ConverterState& state) {
    const DirectorySearch& search = state.Search;
    if (JoinPath(search.Directory, search.Name, state.SourcePath)) return true;
    StartErrorLine();
    WriteNamed("Path too long: ", search.Directory);
    WriteNamed("", search.Name, NameLimitTail);
    EndFileError(state);
    return false;
}

// The source path and the output name of the current match, or false as NameSource.
static bool NameCurrentFile(ConverterState& state) {
    const DirectorySearch& search = state.Search;
    if (!NameSource(state)) return false;
    if (state.Target->DosProgram) {
        DosOutputNameFor(search.Name, state.OutputName);
    } else if (!(state.Target->WebPage ? PageNameFor : OutputNameFor)(search.Name, state.OutputName)) {
        FileError(state, "Output name too long for ", search.Name, NameLimitTail);
        return false;
    }
    return true;
}

// One file, from its working memory to its written viewer, which is noted
// once the memory is given back, below it.
static void ConvertFile(ConverterState& state) {
    ObtainWorkingMemory(state);
    bool written = PrepareText(state) && WriteViewer(state);
    ReleaseWorkingMemory(state);
    if (written && !NoteWrittenViewer(state)) FatalError(state, "Not enough memory");
}

// The next match that is no viewer this run has written.
static bool FindNextSource(ConverterState& state) {
    do {
        if (FindNext(state.Search) != 0) return false;
    } while (IsWrittenViewer(state, state.Search));
    return true;
}

void ConvertFiles(ConverterState& state) {
    for (;;) {
        if (NameCurrentFile(state) && MayConvert(state)) ConvertFile(state);
        if (!FindNextSource(state)) break;
        ConsoleWriteLine();
    }
    EndSearch(state.Search);
}
