#include "converter/colour_numbers.h"

#include "toolkit/display.h"

// Title foreground and background, main foreground and background, highlight foreground.
constexpr ColourNumbers ColourNumberSets[ColourSetCount] = {
    {0, 7, 7, 0, 14},   {0, 8, 7, 0, 12},   {0, 4, 7, 0, 12},   {0, 8, 7, 0, 14},  {14, 1, 7, 0, 15},
    {15, 4, 15, 0, 14}, {0, 8, 2, 0, 3},    {15, 1, 14, 0, 15}, {0, 9, 3, 0, 15},  {0, 3, 3, 0, 15},
    {0, 9, 15, 1, 14},  {0, 7, 15, 1, 14},  {0, 3, 15, 1, 14},  {0, 7, 14, 1, 15}, {0, 9, 10, 1, 15},
    {0, 7, 15, 9, 14},  {0, 4, 14, 5, 15},  {0, 7, 15, 8, 14},  {0, 4, 14, 6, 15},
};

ColourNumbers ColourNumbersFor(uint8_t number) {
    return ColourNumberSets[number > HighestColourOption ? HighestColourOption : number];
}

ColourSet AttributesOf(const ColourNumbers& colours) {
    return {MakeAttr(colours.TitleForeground, colours.TitleBackground),
            MakeAttr(colours.MainForeground, colours.MainBackground),
            MakeAttr(colours.HighlightForeground, colours.MainBackground)};
}
