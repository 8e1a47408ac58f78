// SPDX-License-Identifier: MIT
// Nothing ends a DOS program from outside while it writes a file: Ctrl-C and
// Ctrl-Break are ignored and a failing disk fails the call (start.asm), so
// the writer itself deletes what it could not finish.
#include "platform/partial_file.h"

void NotePartialFile(const ShortString&) {}
void ForgetPartialFile() {}
