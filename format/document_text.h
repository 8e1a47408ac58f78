// SPDX-License-Identifier: MIT
// The bytes of DocumentText that are not plain characters, and the title-line rule.
#pragma once
#include <stdint.h>

constexpr uint8_t LineEnd = 13;
constexpr uint8_t Tab = 9;
constexpr uint8_t MenuMarker = 15;
constexpr uint8_t TabWidth = 8;
// The converter refuses a source of more lines; the viewer indexes this many,
// so no line it accepts is lost, title line or not.
constexpr uint16_t MaxLines = 7000;

constexpr uint8_t UnderlineOn = 3, UnderlineOff = 4;
constexpr uint8_t BoldOn = 6, BoldOff = 5;
constexpr uint8_t ItalicsOn = 16, ItalicsOff = 17;

inline bool IsStyleCode(uint8_t byte) {
    return byte == UnderlineOn || byte == UnderlineOff || byte == BoldOn || byte == BoldOff ||
           byte == ItalicsOn || byte == ItalicsOff;
}

// A switch-on code puts the following text in the highlight attribute.
inline bool IsStyleSwitchOn(uint8_t byte) {
    return byte == UnderlineOn || byte == BoldOn || byte == ItalicsOn;
}

// The code that switches off what a switch-on code switched on.
inline uint8_t SwitchOffCodeFor(uint8_t onCode) {
    return onCode == UnderlineOn ? UnderlineOff : onCode == BoldOn ? BoldOff : ItalicsOff;
}

inline bool IsDigit(uint8_t byte) { return byte >= '0' && byte <= '9'; }

// The first byte of a text that has a title line: '#' (no printing),
// 'p' (printer) or 'f' (printer or file); lower case only.
inline bool StartsTitleLine(uint8_t firstByte) {
    return firstByte == '#' || firstByte == 'p' || firstByte == 'f';
}
