// SPDX-License-Identifier: MIT
// Finding the compression program in the current directory and along PATH.
#pragma once

#include "converter/converter_state.h"
#include "format/short_string.h"

enum class CompressorSearch : uint8_t { NotFound, Found, PathTooLong };

// A name with a '.' is looked for as typed; any other as NAME.EXE, NAME.COM,
// NAME.BAT, then as typed when it is an executable file. Each is looked for
// first as given (relative to the current directory), then in every PATH
// directory; a PATH directory whose path with the name would pass 255 bytes
// is passed over. Found: path receives the first found entry's full path, in
// its real case. PathTooLong: that full path and its space would not fit the
// compressor field (CompressorLimit), where a cut path would name another
// program; path receives the full path, or the entry as found when the full
// path would pass 255 bytes.
CompressorSearch FindCompressor(const ShortString& name, ShortString& path);
