// SPDX-License-Identifier: MIT
// The file being written, so that a program ended from outside does not leave it half-written.
#pragma once

#include "format/short_string.h"

// Notes the name (relative to the current directory, which the programs never
// change) from the moment the file is created until it is complete.
void NotePartialFile(const ShortString& name);
void ForgetPartialFile();
