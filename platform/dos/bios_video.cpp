// SPDX-License-Identifier: MIT
// The BIOS video services (INT 10h) and the CGA mode port, for real.
#include "platform/bios_video.h"

#include "platform/dos/far_memory.h"
#include "platform/dos/interrupts.h"

constexpr uint16_t CgaModeControlPort = 0x3D8;

uint8_t BiosVideoMode() { return CallVideo(0x0F00).AX & 0x7F; }

// Mode 3, or mode 7 on a monochrome card, which has no other text mode.
void BiosSetTextMode() { CallVideo(BiosVideoMode() == 7 ? 7 : 3); }

// The BIOS keeps the columns at 0040:004Ah and the rows less one at
// 0040:0084h (0 on the oldest cards, which have only 25).
bool BiosScreenIs80By25() {
    uint8_t mode = BiosVideoMode();
    uint8_t lastRow = ReadFarByte(BiosDataSegment, 0x84);
    return (mode == 2 || mode == 3 || mode == 7) && ReadFarWord(BiosDataSegment, 0x4A) == 80 &&
           (lastRow == 0 || lastRow == 24);
}

// Page 0, the only one the programs use.
void BiosSetCursorPosition(ScreenPosition position) {
    CallVideo(0x0200, 0, 0, static_cast<uint16_t>((position.Row - 1) << 8 | (position.Column - 1)));
}

ScreenPosition BiosCursorPosition() {
    uint16_t position = CallVideo(0x0300).DX;
    return ScreenPosition{static_cast<uint8_t>((position & 0xFF) + 1), static_cast<uint8_t>((position >> 8) + 1)};
}

bool BiosAnswersStateBufferQuery() { return (CallVideo(0x1C00, 0, 0x0007).AX & 0xFF) == 0x1C; }
bool BiosAnswersAddressingControl() { return (CallVideo(0x1200, 0x0032).AX & 0xFF) == 0x12; }
// A BIOS without the EGA service leaves CX as it was.
bool BiosAnswersEgaInformation() { return CallVideo(0x1200, 0x0010, 0xFFFF).CX != 0xFFFF; }

void BiosSetBlinkEnabled(bool enabled) { CallVideo(0x1003, enabled ? 1 : 0); }

void BiosSetBorderColour(uint8_t colour) { CallVideo(0x0B00, colour & 0x0F); }

void WriteModeControlPort(uint8_t value) { WritePort(CgaModeControlPort, value); }

void BiosSetCursorShape(uint8_t startLine, uint8_t endLine) {
    CallVideo(0x0100, 0, static_cast<uint16_t>(startLine << 8 | endLine));
}
