// SPDX-License-Identifier: MIT
// VIDMODE 40 | 50 | ?: sets 40 x 25 text mode (INT 10h AX=0001h), or 80 x 50
// (mode 3 with the 8 x 8 font, AX=1112h), or writes the current screen as
// "MODE COLUMNS ROWS" on standard output, from the BIOS data area. The DOS
// tests use it to start the converter in a mode of another size.
#include <stdint.h>

#include "platform/dos/far_memory.h"
#include "platform/dos/interrupts.h"

static char* PutNumber(char* at, uint16_t value) {
    char digits[5];
    int count = 0;
    do digits[count++] = static_cast<char>('0' + value % 10);
    while ((value /= 10) != 0);
    while (count > 0) *at++ = digits[--count];
    return at;
}

static void WriteScreenSize() {
    char line[24];
    char* at = PutNumber(line, CallVideo(0x0F00).AX & 0x7F);
    *at++ = ' ';
    at = PutNumber(at, ReadFarWord(BiosDataSegment, 0x4A));
    *at++ = ' ';
    at = PutNumber(at, static_cast<uint16_t>(ReadFarByte(BiosDataSegment, 0x84) + 1));
    *at++ = '\r';
    *at++ = '\n';
    CallDos(0x4000, 1, static_cast<uint16_t>(at - line), NearOffset(line));
}

int main(int, char**) {
    // The command tail: its length at 80h, the text from 81h, a space first.
    uint8_t first = ReadFarByte(PspSegment, 0x80) >= 2 ? ReadFarByte(PspSegment, 0x82) : '?';
    if (first == '4') {
        CallVideo(0x0001);
    } else if (first == '5') {
        CallVideo(0x0003);
        CallVideo(0x1112, 0);
    } else {
        WriteScreenSize();
    }
    return 0;
}
