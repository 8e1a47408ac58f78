// SPDX-License-Identifier: MIT
// Text video memory: 80 x 25 cells of (character, attribute), row after row.
// It is the truth of what is on screen.
#pragma once
#include <stdint.h>

constexpr uint8_t ScreenColumns = 80;
constexpr uint8_t ScreenRows = 25;
constexpr uint16_t VideoMemorySize = ScreenColumns * ScreenRows * 2;

// The offset of the cell at (column, row), both from 1: the layout of every
// offset into video memory.
constexpr uint16_t CellOffset(uint8_t column, uint8_t row) { return (row - 1) * ScreenColumns * 2 + (column - 1) * 2; }

// The byte at offset: a cell's character, then its attribute.
uint8_t VideoMemoryByte(uint16_t offset);

// Display detection tells where the adapter's cells are (segment B800h for
// colour, B000h for monochrome) and whether stores wait for the retrace.
void SelectVideoMemory(uint16_t segment, bool retraceWait);

// Stores count characters, each with attr, into consecutive cells from
// offset (a cell's byte offset, row after row). Where the adapter shows snow,
// each store waits for the retrace.
void WriteVideoCells(uint16_t offset, const uint8_t* characters, uint8_t count, uint8_t attr);

// Fills every cell with a space in attr.
void ClearVideoMemory(uint8_t attr);
