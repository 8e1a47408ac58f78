// SPDX-License-Identifier: MIT
// The chart of the nineteen colour options, each painted in its own attributes.
#pragma once
#include <stdint.h>

#include "converter/converter_state.h"

// One chart line without its line end: " Colour option nn: " in 0Fh, then
// samples in the set's title, main and highlight attributes; 79 characters.
void WriteChartLine(uint8_t number, const ColourNumbers& colours);

// All nineteen lines with bright backgrounds shown, then " Press any key to
// continue "; after a key the screen is cleared in the saved attribute.
// Leaves set 18 in the settings' colours.
void ShowColourChart(ConverterState& state);
