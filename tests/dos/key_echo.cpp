// SPDX-License-Identifier: MIT
// KEYECHO: a tiny DOS program that proves the DOS run-time and the DOSBox
// harness. It clears the screen; row 1 shows "KEYECHO", the video mode as a letter ('A' + mode)
// and the command tail; each key read shows on the next row as four hex
// digits (scan code, character). Esc ends it with the number of keys read
// before it as the exit code. It writes video memory directly, B000h in mode
// 7 and B800h otherwise, and waits for keys through the DOS idle interrupt.
#include <stdint.h>

#include "platform/dos/far_memory.h"
#include "platform/dos/interrupts.h"

static uint16_t VideoSegment = 0xB800;

static void PutAt(uint8_t column, uint8_t row, uint8_t character) {
    WriteFarWord(VideoSegment, (row - 1) * 160 + (column - 1) * 2, 0x1E00 | character);
}

static void PutText(uint8_t column, uint8_t row, const char* text) {
    for (; *text != '\0'; ++text) PutAt(column++, row, static_cast<uint8_t>(*text));
}

static uint16_t ReadKeyWord() {
    while (!KeyWaiting()) GiveIdleTime();
    return CallKeyboard(0x0000).AX;
}

int main(int, char**) {
    uint8_t videoMode = CallVideo(0x0F00).AX & 0x7F;
    if (videoMode == 7) VideoSegment = 0xB000;
    CallVideo(videoMode);  // setting the mode again clears the screen
    PutText(1, 1, "KEYECHO");
    PutAt(9, 1, static_cast<uint8_t>('A' + videoMode));
    uint8_t tailLength = ReadFarByte(PspSegment, 0x80);
    for (uint8_t i = 0; i < tailLength; ++i) PutAt(11 + i, 1, ReadFarByte(PspSegment, 0x81 + i));

    static const char HexDigits[] = "0123456789ABCDEF";
    uint8_t count = 0;
    for (;;) {
        uint16_t key = ReadKeyWord();
        if ((key & 0xFF) == 27) return count;
        ++count;
        for (uint8_t digit = 0; digit < 4; ++digit)
            PutAt(1 + digit, 1 + count, HexDigits[(key >> (12 - 4 * digit)) & 0xF]);
    }
}
