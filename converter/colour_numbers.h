// SPDX-License-Identifier: MIT
// The nineteen colour sets as the converter keeps them: five colour numbers each.
#pragma once
#include <stdint.h>

#include "converter/converter_state.h"
#include "format/colour_sets.h"

// A colour option as the command line gives it: a number from 0 to 18 in the
// number conversion; false for any other text.
bool ParseColourOption(const ShortString& text, uint8_t& option);

// The five numbers of set 0 to 18; a number above 18 gives set 18.
ColourNumbers ColourNumbersFor(uint8_t number);

// The stored bytes: title on its background, main on its background, and the
// highlight foreground on the main background.
ColourSet AttributesOf(const ColourNumbers& colours);
