// SPDX-License-Identifier: MIT
// Obtaining the per-file buffers, which ends the run when there is no room.
#pragma once

#include "converter/converter_state.h"

// Obtains TemplateBuffer and TextBuffer, or ends the run with "Not enough memory".
void ObtainWorkingMemory(ConverterState& state);
