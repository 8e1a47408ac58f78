// SPDX-License-Identifier: MIT
// The per-file working memory: the line copies, and giving back everything
// obtained for a file. Below the converter's stop, which gives it back on
// every ending; the buffers are obtained in obtain_working_memory.h.
#pragma once

#include "converter/converter_state.h"

// Gives back everything obtained for the current file; safe to call twice.
void ReleaseWorkingMemory(ConverterState& state);

// A copy of line in a block of its length + 22 bytes, or no block when there is no room.
MemoryRef StoreLineCopy(const ShortString& line);

// The line a copy holds.
void LoadLineCopy(MemoryRef copy, ShortString& line);
