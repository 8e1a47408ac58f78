// SPDX-License-Identifier: MIT
// The viewer's one-row text editor, on row 25, painted in 1Fh.
#pragma once
#include <stdint.h>

#include "format/short_string.h"
#include "format/text_attr.h"

// Returns the edited text; accepted is 1 after Enter and 0 after Esc. On
// return the cursor is hidden and the console attribute is mainAttr.
ShortString EditLine(uint8_t x, uint8_t y, const ShortString& initial, uint8_t maxLen, uint16_t& accepted,
                     bool& insertMode, TextAttr mainAttr);
