#include "converter/convert_files.h"

#include "converter/prepare_text.h"
#include "converter/working_memory.h"
#include "converter/write_viewer.h"
#include "platform/console.h"

void ConvertFiles(ConverterState& state) {
    for (;;) {
        ObtainWorkingMemory(state);
        state.SourcePath = state.Search.Directory;
        AppendText(state.SourcePath, state.Search.Name, SourcePathLimit);
        PrepareText(state);
        WriteViewer(state);
        bool more = FindNext(state.Search) == 0;
        if (more) ConsoleWriteLine();
        ReleaseWorkingMemory(state);
        if (!more) break;
    }
    EndSearch(state.Search);
}
