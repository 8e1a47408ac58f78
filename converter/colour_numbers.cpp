// SPDX-License-Identifier: MIT
#include "converter/colour_numbers.h"

#include "toolkit/display.h"

static uint8_t ForegroundOf(TextAttr attr) { return attr & 0x0F; }
static uint8_t BackgroundOf(TextAttr attr) { return attr >> 4; }

bool ParseColourOption(const ShortString& text, uint8_t& option) {
    int32_t value;
    if (!ParseNumber(text, value, true) || value < 0 || value > HighestColourOption) return false;
    option = static_cast<uint8_t>(value);
    return true;
}

// Read from the sets' attributes, so the sets are written once; the highlight
// shares the main background in every set.
ColourNumbers ColourNumbersFor(uint8_t number) {
    ColourSet set = ColourSetFor(number);
    return {ForegroundOf(set.Title), BackgroundOf(set.Title), ForegroundOf(set.Main), BackgroundOf(set.Main),
            ForegroundOf(set.Highlight)};
}

ColourSet AttributesOf(const ColourNumbers& colours) {
    return {MakeAttr(colours.TitleForeground, colours.TitleBackground),
            MakeAttr(colours.MainForeground, colours.MainBackground),
            MakeAttr(colours.HighlightForeground, colours.MainBackground)};
}
