// SPDX-License-Identifier: MIT
// The one dialogue of a run: compression program, its parameters, indent, test run.
#pragma once

#include "converter/converter_state.h"

// An indent as typed or given: a number from 0 to 79 in the number
// conversion; false for any other text.
bool ParseIndent(const ShortString& text, uint8_t& indent);

// Asks the questions that the command line left open and fills their part
// of state.Settings (all but the colours). Esc at the first question leads
// to "Quit?", whose Y ends the run.
void RunDialogue(ConverterState& state);
