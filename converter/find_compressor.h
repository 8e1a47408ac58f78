// Finding the compression program in the current directory and along PATH.
#pragma once

#include "format/short_string.h"

// A name with a '.' is looked for as typed; any other as NAME.EXE, NAME.COM,
// NAME.BAT, then as typed when it is an executable file. Each is looked for
// first as given (relative to the current directory), then in every PATH
// directory. fullPath receives the first found entry's full path, in its real case.
bool FindCompressor(const ShortString& name, ShortString& fullPath);
