// SPDX-License-Identifier: MIT
// The key script of one DOS program run, as the key feeder reads it: BIOS
// key words (scan code high, character low) and two tokens.
//
//   DosKeys keys;
//   keys.Extended(0x51).Snap().Text("f").Text("word").Enter().Snap().Esc();
//
// Snap asks for a record of the screen at the point where the program next
// waits for a key with every key before it read and handled. TimedSnap, put
// before the key that starts a timed message, asks for one taken that many
// timer ticks (18.2 a second) after that point.
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

constexpr uint16_t FeederSnapToken = 0xFFFF;
constexpr uint16_t FeederCaseEnd = 0xFFFE;
constexpr uint16_t FeederTimedSnapToken = 0xFFFD;  // followed by a count of timer ticks

class DosKeys {
public:
    // A character key; Enter, Esc, Backspace and Tab carry their own scan codes.
    DosKeys& Char(uint8_t character) {
        uint8_t scan = 0;
        switch (character) {
        case 13: scan = 0x1C; break;
        case 27: scan = 0x01; break;
        case 8: scan = 0x0E; break;
        case 9: scan = 0x0F; break;
        default: break;
        }
        Words.push_back(static_cast<uint16_t>(scan << 8 | character));
        return *this;
    }
    DosKeys& Text(const std::string& text) {
        for (char character : text) Char(static_cast<uint8_t>(character));
        return *this;
    }
    // An extended key: character 0 and its scan code.
    DosKeys& Extended(uint8_t scanCode) {
        Words.push_back(static_cast<uint16_t>(scanCode << 8));
        return *this;
    }
    DosKeys& Enter() { return Char(13); }
    DosKeys& Esc() { return Char(27); }
    DosKeys& Snap() {
        Words.push_back(FeederSnapToken);
        return *this;
    }

    DosKeys& TimedSnap(uint16_t ticks) {
        Words.push_back(FeederTimedSnapToken);
        Words.push_back(ticks);
        return *this;
    }

    const std::vector<uint16_t>& KeyWords() const { return Words; }

private:
    std::vector<uint16_t> Words;
};
