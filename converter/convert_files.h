// SPDX-License-Identifier: MIT
// The per-file loop: every match of the pattern, in the order of the directory search.
#pragma once

#include "converter/converter_state.h"
#include "platform/files.h"

// Every entry but directories, which are no texts to convert: "*" and "*.*"
// would otherwise meet a directory's dot entries first.
constexpr uint8_t AttrAnySource = AttrAnyEntry & ~AttrDirectory;

// The source path of the current match. A path that would pass 255 bytes is
// not cut, since the cut one could name another file: the file is reported
// and skipped (false).
bool NameSource(ConverterState& state);

// From the first match on: working memory, PrepareText, WriteViewer, the next match.
void ConvertFiles(ConverterState& state);
