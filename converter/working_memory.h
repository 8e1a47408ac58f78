// The per-file working memory: both buffers and the line copies.
#pragma once

#include "converter/converter_state.h"

// Obtains TemplateBuffer and TextBuffer, or ends the run with "Not enough memory".
void ObtainWorkingMemory(ConverterState& state);

// Gives back everything obtained for the current file; safe to call twice.
void ReleaseWorkingMemory(ConverterState& state);

// A copy of line in a block of its length + 22 bytes, or nullptr when there is no room.
uint8_t* StoreLineCopy(const ShortString& line);
