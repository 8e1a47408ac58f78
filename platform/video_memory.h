// Text video memory: 80 x 25 cells of (character, attribute), row after row.
// It is the truth of what is on screen; the presenter mirrors it on the terminal.
#pragma once
#include <stdint.h>

constexpr uint8_t ScreenColumns = 80;
constexpr uint8_t ScreenRows = 25;
constexpr uint16_t VideoMemorySize = ScreenColumns * ScreenRows * 2;

uint8_t* VideoMemory();

// Fills every cell with a space in attr.
void ClearVideoMemory(uint8_t attr);
