// The terminal colours of a DOS attribute: the 16 DOS colours as the ANSI 16
// or as the exact VGA palette in RGB, bit 7 as blink or as a bright background.
#pragma once
#include <stdint.h>

#include "platform/output_buffer.h"

// What a cell shows: DOS colours 0-15 and the blink flag.
struct TerminalPen {
    uint8_t Foreground = 7;
    uint8_t Background = 0;
    bool Blink = false;
};

// With blinking on, bit 7 makes the cell blink and the background keeps its
// low three bits; with blinking off it selects the bright background.
TerminalPen PenForAttr(uint8_t attr, bool blinking);

bool SamePen(TerminalPen a, TerminalPen b);

// Appends the SGR sequence that turns the terminal's pen from `from` into
// `to`, only the parts that differ; a null `from` (the pen is unknown) resets
// the pen and sets every part. Every colour goes out explicitly, never as the
// terminal's default colours.
void AppendPenChange(OutputBuffer& output, const TerminalPen* from, TerminalPen to, bool trueColour);
