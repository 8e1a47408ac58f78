/*
 * Keeps the screen's cells as pairs of bytes, character first, then attribute.
 */
#include "platform/video_memory.h"

static uint8_t Cells[VideoMemorySize];

uint8_t* VideoMemory() { return Cells; }

void ClearVideoMemory(uint8_t attr) {
    for (uint16_t i = 0; i < VideoMemorySize; i += 2) {
        Cells[i] = ' ';
        Cells[i + 1] = attr;
    }
}
