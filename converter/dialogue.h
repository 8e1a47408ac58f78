// The one dialogue of a run: compression program, its parameters, indent, test run.
#pragma once

#include "converter/converter_state.h"

// Asks the questions and fills state.Settings (all but the colours). Esc at
// the first question leads to "Quit?", whose Y ends the run.
void RunDialogue(ConverterState& state);
