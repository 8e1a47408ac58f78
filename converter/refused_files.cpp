// SPDX-License-Identifier: MIT
#include "converter/refused_files.h"

#include "converter/file_failures.h"
#include "converter/messages.h"
#include "converter/written_viewers.h"
#include "platform/files.h"

// Puts the current source and output names through four tests, from the converter's own file to a
// viewer already written, and stops at the first that matches, so a refused file gets one message;
// true is returned only when none matches.
bool MayConvert(ConverterState& state) {
    const ShortString& source = state.SourcePath;
    const ShortString& output = state.OutputName;
    ShortString earlier;
    if (IsOwnExecutable(source)) {
        SkipFile(state, ": it is this converter's own file");
    } else if (IsOwnExecutable(output)) {
        StartSkipLine(state, ": its viewer ");
        WriteNamed("", output, " would replace this converter");
        EndFileError(state);
    } else if (SameFile(source, output)) {
        SkipFile(state, ": its viewer would be written over it");
    } else if (FindWrittenViewer(state, output, earlier)) {
        // The search has filled earlier by now: it is shown as the source this viewer came from.
        StartSkipLine(state, ": its viewer ");
        WriteNamed("", output, " was written from ");
        WriteNamed("", earlier, " in this run");
        EndFileError(state);
    } else {
        return true;
    }
    return false;
}
