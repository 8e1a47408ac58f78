// SPDX-License-Identifier: MIT
// Display detection, the attribute operation and direct writes into video memory.
#pragma once
#include <stdint.h>

#include "format/short_string.h"
#include "format/text_attr.h"
// The screen model: ScreenColumns, ScreenRows and CellOffset.
#include "platform/video_memory.h"

constexpr uint16_t ColourSegment = 0xB800, MonoSegment = 0xB000;

// The facts found at start-up; they hold for the whole run.
struct DisplayFacts {
    uint16_t VideoSegment = ColourSegment;
    bool SnowCheck = false;    // writes wait for the retrace (a CGA)
    bool MonoDisplay = false;  // the converter's probe: video mode 7 at start-up
};

const DisplayFacts& Display();

void DetectDisplay();
// The converter's own start-up probe: MonoDisplay, and the retrace-wait option.
void ProbeConverterDisplay();

bool IsColourDisplay();
bool HasEgaOrVga();

// 1 monochrome, 2 colour without EGA or VGA, 3 EGA or VGA.
uint8_t DisplayKindNow();

constexpr TextAttr MakeAttr(uint8_t foreground, uint8_t background) {
    return static_cast<TextAttr>(foreground | background << 4);
}

// Stores the characters of text, each with attr, into consecutive cells from
// (column, row). No clipping (a text past column 80 goes on at the next row's
// column 1), no cursor movement, no use of the console's colour. A text that
// would pass the last cell of the screen stops at it; a position off the
// screen writes nothing.
void WriteAt(uint8_t column, uint8_t row, TextAttr attr, const ShortString& text);

ShortString FillString(uint8_t fill, uint8_t count);
