// SPDX-License-Identifier: MIT
// The nineteen colour sets shared by the converter and the viewer.
#pragma once
#include <stdint.h>

#include "format/text_attr.h"

// Three attributes, stored in this order wherever a set is kept as bytes.
struct ColourSet {
    TextAttr Title;
    TextAttr Main;
    TextAttr Highlight;
};

constexpr uint8_t ColourSetCount = 19;
constexpr uint8_t HighestColourOption = 18;

// The set of a number 0 to 18; a number above 18 gives set 18.
ColourSet ColourSetFor(uint8_t number);
