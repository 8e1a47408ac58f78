// SPDX-License-Identifier: MIT
// The BIOS keyboard: a key is a character, or an extended key's scan code,
// read whole.
#pragma once
#include <stdint.h>

struct BiosKey {
    uint8_t Code = 0;       // the character, or the scan code of an extended key
    bool Extended = false;  // the key arrived as 0 followed by its scan code
};

// The character keys with a meaning of their own (Backspace arrives as 8).
constexpr uint8_t KeyBackspace = 8, KeyEnter = 13, KeyEsc = 27;

// Scan codes of the extended keys both programs use.
constexpr uint8_t ScanF1 = 59, ScanHome = 71, ScanUp = 72, ScanPgUp = 73, ScanLeft = 75;
constexpr uint8_t ScanRight = 77, ScanEnd = 79, ScanDown = 80, ScanPgDn = 81, ScanIns = 82;
constexpr uint8_t ScanDel = 83, ScanShiftF3 = 86, ScanShiftF5 = 88, ScanShiftF6 = 89;
constexpr uint8_t ScanShiftF7 = 90, ScanAltF1 = 104, ScanAltF2 = 105, ScanCtrlF10 = 103;
constexpr uint8_t ScanAltF8 = 111, ScanAltF9 = 112, ScanAltF10 = 113, ScanCtrlPgDn = 118;
constexpr uint8_t ScanAlt1 = 120, ScanAlt9 = 128, ScanAlt0 = 129, ScanCtrlPgUp = 132;

// A key is waiting; does not block.
bool KeyPressed();
// Waits for a key; the wait blocks, so the processor is given away meanwhile
// (the console syncs first). At the end of the input it returns Esc and
// InputEnded() becomes true.
BiosKey ReadKeyExt();
bool InputEnded();
// Whether the keys are typed by a person (a terminal, the PC's keyboard)
// rather than read from a pipe or a file, where a refused answer would only
// be followed by more of the same.
bool KeysFromTerminal();
