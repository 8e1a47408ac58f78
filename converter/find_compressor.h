// Finding the compression program in the current directory and along PATH.
#pragma once

#include "format/short_string.h"

enum class CompressorSearch : uint8_t { NotFound, Found, PathTooLong };

// A name with a '.' is looked for as typed; any other as NAME.EXE, NAME.COM,
// NAME.BAT, then as typed when it is an executable file. Each is looked for
// first as given (relative to the current directory), then in every PATH
// directory; a PATH directory whose path with the name would pass 255 bytes
// is passed over. Found: path receives the first found entry's full path, in
// its real case. PathTooLong: that full path would pass 255 bytes, and path
// receives the entry as found.
CompressorSearch FindCompressor(const ShortString& name, ShortString& path);
