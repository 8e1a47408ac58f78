// SPDX-License-Identifier: MIT
// The terminal colours of a DOS attribute: the 16 DOS colours as the ANSI 16
// or as the exact VGA palette in RGB, bit 7 as blink or as a bright background.
#pragma once
#include <stdint.h>

#include "platform/linux/output_buffer.h"

// What a cell shows: DOS colours 0-15 and the blink flag.
struct TerminalPen {
    uint8_t Foreground = 7;
    uint8_t Background = 0;
    bool Blink = false;
};

// With blinking on, bit 7 makes the cell blink and the background keeps its
// low three bits; with blinking off it selects the bright background.
TerminalPen PenForAttr(uint8_t attr, bool blinking);

// The pen the terminal has been given, when it is known (not after a reset
// or after the terminal was handed to someone else).
struct SentPen {
    TerminalPen Pen;
    bool Known = false;
};

// Appends the SGR sequence that gives the terminal pen: only the parts that
// differ from the sent pen, nothing when it is the same; when the sent pen is
// unknown, a reset and every part. Every colour goes out explicitly, never as
// the terminal's default colours.
void SendPen(OutputBuffer& output, SentPen& sent, TerminalPen pen, bool trueColour);

// Whether a COLORTERM value announces 24-bit colour ("truecolor" or "24bit").
bool NamesTrueColour(const char* colourTerm);

// Whether text may be coloured, by the values of NO_COLOR and TERM (either
// may be unset): not when NO_COLOR is set to anything but the empty text,
// nor on a terminal that TERM calls dumb.
bool ColoursWanted(const char* noColour, const char* term);
