// SPDX-License-Identifier: MIT
#include "platform/linux/terminal_colours.h"

#include <string.h>

#include "platform/linux/escape_sequences.h"

// DOS colour order (blue before red) to ANSI colour order (red before blue).
constexpr uint8_t AnsiOfDos[8] = {0, 4, 2, 6, 1, 5, 3, 7};

struct RgbColour {
    uint8_t Red, Green, Blue;
};

// The VGA text palette; colour 6 is brown, not dark yellow.
constexpr RgbColour VgaPalette[16] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// With blinking, bit 7 is the blink flag and the background keeps three bits; otherwise the
// background has all four. 9Eh gives foreground 14 on a blinking background 1, or on a steady
// background 9.
TerminalPen PenForAttr(uint8_t attr, bool blinking) {
    TerminalPen pen;
    pen.Foreground = attr & 0x0F;
    pen.Background = blinking ? (attr >> 4 & 0x07) : attr >> 4;
    pen.Blink = blinking && (attr & 0x80) != 0;
    return pen;
}

static bool SamePen(TerminalPen a, TerminalPen b) {
    return a.Foreground == b.Foreground && a.Background == b.Background && a.Blink == b.Blink;
}

// Returns the new count: a true colour adds five parameters, a palette colour one.
static uint8_t AppendColour(uint32_t* parameters, uint8_t count, uint8_t colour, bool background, bool trueColour) {
    if (trueColour) {
        const RgbColour& rgb = VgaPalette[colour];
        parameters[count++] = background ? SgrExtendedBackground : SgrExtendedForeground;
        parameters[count++] = SgrRgbSelector;
        parameters[count++] = rgb.Red;
        parameters[count++] = rgb.Green;
        parameters[count++] = rgb.Blue;
        return count;
    }
    uint8_t base = colour >= 8 ? (background ? SgrBrightBackground : SgrBrightForeground)
                               : (background ? SgrBackground : SgrForeground);
    // DOS colour 12 has low bits 4, which become ANSI 1 on top of the bright base.
    parameters[count++] = base + AnsiOfDos[colour & 7];
    return count;
}

// A null from means the terminal's pen is unknown, so a reset comes first and both colours are
// sent.
static void AppendPenChange(OutputBuffer& output, const TerminalPen* from, TerminalPen to, bool trueColour) {
    // Room for the longest case: a reset, five parameters for each colour, and blink.
    uint32_t parameters[12];
    uint8_t count = 0;
    if (from == nullptr) parameters[count++] = SgrReset;
    if (from == nullptr || from->Foreground != to.Foreground)
        count = AppendColour(parameters, count, to.Foreground, false, trueColour);
    if (from == nullptr || from->Background != to.Background)
        count = AppendColour(parameters, count, to.Background, true, trueColour);
    // The reset has already turned blink off, so an unknown pen needs it only when wanted.
    if (from == nullptr ? to.Blink : from->Blink != to.Blink) parameters[count++] = to.Blink ? SgrBlink : SgrBlinkOff;
    // A rendition sequence without parameters would mean a reset.
    if (count > 0) AppendControlSequence(output, parameters, count, GraphicRenditionFinal);
}

// Sends only what differs from the pen recorded in sent; while Known is false, the whole pen goes
// out.
void SendPen(OutputBuffer& output, SentPen& sent, TerminalPen pen, bool trueColour) {
    if (sent.Known && SamePen(pen, sent.Pen)) return;
    AppendPenChange(output, sent.Known ? &sent.Pen : nullptr, pen, trueColour);
    sent.Pen = pen;
    sent.Known = true;
}

// The match is exact and case-sensitive; null means no true colour.
bool NamesTrueColour(const char* colourTerm) {
    return colourTerm != nullptr && (strcmp(colourTerm, "truecolor") == 0 || strcmp(colourTerm, "24bit") == 0);
}

// An empty noColour counts as unset, and a null term does not rule colours out.
bool ColoursWanted(const char* noColour, const char* term) {
    bool noColourSet = noColour != nullptr && noColour[0] != '\0';
    return !noColourSet && !(term != nullptr && strcmp(term, "dumb") == 0);
}
