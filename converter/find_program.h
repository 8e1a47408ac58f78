// SPDX-License-Identifier: MIT
// Finding a program file in the current directory and along PATH.
#pragma once

#include "format/short_string.h"

// name as given (relative to the current directory), then, when it names no
// directory, in every PATH directory in turn; a PATH directory whose path
// with the name would pass 255 bytes is passed over. True when found, with
// found receiving the entry's path; an executable file when mustBeExecutable,
// else any file that is no directory.
bool FindProgram(const ShortString& name, bool mustBeExecutable, ShortString& found);
