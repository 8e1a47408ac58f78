// SPDX-License-Identifier: MIT
// Keys through the BIOS keyboard service (INT 16h): a key arrives as a
// character, or as 0 and a scan code for an extended key.
#include "platform/keyboard.h"

#include "platform/dos/interrupts.h"

bool KeyPressed() { return KeyWaiting(); }

// While no key is waiting the processor goes to DOS and to resident programs
// through the idle interrupt, again and again.
BiosKey ReadKeyExt() {
    while (!KeyWaiting()) GiveIdleTime();
    uint16_t key = CallKeyboard(0x0000).AX;
    uint8_t character = key & 0xFF;
    if (character == 0) return BiosKey{static_cast<uint8_t>(key >> 8), true};
    return BiosKey{character, false};
}

// The keyboard never runs out.
bool InputEnded() { return false; }

// INT 16h reads the keyboard, whatever standard input is.
bool KeysFromTerminal() { return true; }
