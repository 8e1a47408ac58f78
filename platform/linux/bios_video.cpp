// SPDX-License-Identifier: MIT
// The BIOS video services and adapter ports, answered as the card named by
// CORVANE_DISPLAY would answer: vga (default), ega, cga or mono.
#include "platform/bios_video.h"

#include <stdlib.h>
#include <string.h>

#include "platform/linux/service_start.h"

enum class DisplayCard : uint8_t { Vga, Ega, Cga, Mono };

static DisplayCard Card = DisplayCard::Vga;
static bool Blinking = true;
static bool CursorShown = true;
static ScreenPosition Cursor;
static uint8_t Border = 0;

void StartBiosVideo() {
    const char* name = getenv("CORVANE_DISPLAY");
    Card = DisplayCard::Vga;
    if (name == nullptr) return;
    if (strcmp(name, "ega") == 0) Card = DisplayCard::Ega;
    else if (strcmp(name, "cga") == 0) Card = DisplayCard::Cga;
    else if (strcmp(name, "mono") == 0) Card = DisplayCard::Mono;
}

uint8_t BiosVideoMode() { return Card == DisplayCard::Mono ? 7 : 3; }

// The screen kept here is always 80 x 25 cells; a smaller terminal shows what fits.
bool BiosScreenIs80By25() { return true; }

void BiosSetTextMode() {
    Blinking = true;
    CursorShown = true;
    Cursor = ScreenPosition{};
    Border = 0;
}

void BiosSetBorderColour(uint8_t colour) { Border = colour & 0x0F; }
uint8_t BorderColour() { return Border; }

void BiosSetCursorPosition(ScreenPosition position) { Cursor = position; }
ScreenPosition BiosCursorPosition() { return Cursor; }

bool BiosAnswersStateBufferQuery() { return Card == DisplayCard::Vga; }
bool BiosAnswersAddressingControl() { return Card == DisplayCard::Vga; }
bool BiosAnswersEgaInformation() { return Card == DisplayCard::Vga || Card == DisplayCard::Ega; }

void BiosSetBlinkEnabled(bool enabled) {
    if (Card == DisplayCard::Vga || Card == DisplayCard::Ega) Blinking = enabled;
}

void WriteModeControlPort(uint8_t value) {
    if (Card == DisplayCard::Cga) Blinking = (value & 0x20) != 0;
}

bool BlinkEnabled() { return Blinking; }

void BiosSetCursorShape(uint8_t startLine, uint8_t endLine) {
    CursorShown = (startLine & 0x20) == 0 && startLine <= endLine;
}

bool CursorVisible() { return CursorShown; }
