#include "converter/stop_converter.h"

#include "converter/working_memory.h"
#include "platform/console.h"
#include "platform/process.h"

void StopConverter(ConverterState& state, int exitCode) {
    ConsoleSetAttr(state.SavedAttr);
    ReleaseWorkingMemory(state);
    EndSearch(state.Search);
    ExitProgram(exitCode);
}

void FatalError(ConverterState& state, const ShortString& message) {
    if (ConsoleWhereX() != 1) ConsoleWriteLine();
    ConsoleWrite(message);
    ConsoleWriteLine();
    StopConverter(state, ExitFailure);
}

void FatalError(ConverterState& state, const char* message) { FatalError(state, MakeShortString(message)); }
