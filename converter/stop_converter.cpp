// SPDX-License-Identifier: MIT
#include "converter/stop_converter.h"

#include "converter/messages.h"
#include "converter/working_memory.h"
#include "converter/written_viewers.h"
#include "platform/console.h"
#include "platform/process.h"

// Puts the end of a run in one place: FatalError writes its message, EndWithError closes that
// line, and StopConverter restores and releases before it exits. The order matters, since nothing
// after ExitProgram runs.
void StopConverter(ConverterState& state, int exitCode) {
    ConsoleSetAttr(state.SavedAttr);
    ReleaseWorkingMemory(state);
    ForgetWrittenViewers(state);
    EndSearch(state.Search);
    ExitProgram(exitCode);
}

void EndWithError(ConverterState& state) {
    // StopConverter does not return, so the line has to be ended first.
    ConsoleEndErrorLine();
    StopConverter(state, ExitFailure);
}

void FatalError(ConverterState& state, const char* head, const ShortString& name, const char* tail) {
    StartErrorLine();
    WriteNamed(head, name, tail);
    EndWithError(state);
}

void FatalError(ConverterState& state, const char* message) { FatalError(state, message, ShortString()); }
