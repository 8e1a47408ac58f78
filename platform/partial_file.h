// The file being written, so that an ending signal does not leave it half-written.
#pragma once

#include "format/short_string.h"

// Notes the name (relative to the current directory, which the programs never
// change) from the moment the file is created until it is complete.
void NotePartialFile(const ShortString& name);
void ForgetPartialFile();

// Deletes the noted file, if any. Safe in a signal handler: the exit hook
// calls it on every ending.
void DeletePartialFile();
