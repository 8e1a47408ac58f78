#include "converter/convert_files.h"

#include "converter/file_failures.h"
#include "converter/messages.h"
#include "converter/obtain_working_memory.h"
#include "converter/prepare_text.h"
#include "converter/viewer_commands.h"
#include "converter/working_memory.h"
#include "converter/write_viewer.h"
#include "platform/console.h"
#include "platform/files.h"

// The source path and the output name of the current match. A name that
// would pass 255 bytes is not cut, since the cut one could name another
// file: the file is reported and skipped (false).
static bool NameCurrentFile(ConverterState& state) {
    const DirectorySearch& search = state.Search;
    if (!JoinPath(search.Directory, search.Name, state.SourcePath)) {
        StartErrorLine();
        WriteNamed("Path too long: ", search.Directory);
        WriteNamed("", search.Name, NameLimitTail);
        EndFileError(state);
        return false;
    }
    if (state.Target->DosProgram) {
        DosOutputNameFor(search.Name, state.OutputName);
    } else if (!OutputNameFor(search.Name, state.OutputName)) {
        FileError(state, "Output name too long for ", search.Name, NameLimitTail);
        return false;
    }
    return true;
}

void ConvertFiles(ConverterState& state) {
    for (;;) {
        if (NameCurrentFile(state)) {
            ObtainWorkingMemory(state);
            PrepareText(state);
            WriteViewer(state);
        }
        bool more = FindNext(state.Search) == 0;
        if (more) ConsoleWriteLine();
        ReleaseWorkingMemory(state);
        if (!more) break;
    }
    EndSearch(state.Search);
}
