// SPDX-License-Identifier: MIT
#include "converter/file_failures.h"

#include "converter/messages.h"
#include "platform/console.h"

// Builds the message lines for files that fail, each begun by StartErrorLine and closed by
// EndFileError, which also raises FailedFiles; calling it twice for one file would count that file
// twice.
void EndFileError(ConverterState& state) {
    ConsoleEndErrorLine();
    ++state.FailedFiles;
}

void FileError(ConverterState& state, const char* head, const ShortString& name, const char* tail) {
    StartErrorLine();
    WriteNamed(head, name, tail);
    EndFileError(state);
}

void StartSkipLine(const ConverterState& state, const char* reason) {
    StartErrorLine();
    WriteNamed("Skipping ", state.SourcePath, reason);
}

void SkipFile(ConverterState& state, const char* reason) {
    StartSkipLine(state, reason);
    EndFileError(state);
}
