// The per-file loop: every match of the pattern, in the order of the directory search.
#pragma once

#include "converter/converter_state.h"

// From the first match on: working memory, PrepareText, WriteViewer, the next match.
void ConvertFiles(ConverterState& state);
