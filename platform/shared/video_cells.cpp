// SPDX-License-Identifier: MIT
#include "platform/video_memory.h"

#include "platform/shared/video_cells.h"

static uint8_t Cells[VideoMemorySize];

uint8_t* VideoMemory() { return Cells; }

uint8_t VideoMemoryByte(uint16_t offset) { return Cells[offset]; }

// One array stands for the cells of every adapter, and a terminal or a page
// shows no snow, so there is nothing to select and no retrace to wait for.
void SelectVideoMemory(uint16_t, bool) {}

void WriteVideoCells(uint16_t offset, const uint8_t* characters, uint8_t count, uint8_t attr) {
    for (uint8_t* cell = Cells + offset; count > 0; --count, cell += 2) {
        cell[0] = *characters++;
        cell[1] = attr;
    }
}

void ClearVideoMemory(uint8_t attr) {
    for (uint16_t i = 0; i < VideoMemorySize; i += 2) {
        Cells[i] = ' ';
        Cells[i + 1] = attr;
    }
}
