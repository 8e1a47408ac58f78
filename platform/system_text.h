// SPDX-License-Identifier: MIT
// Document text as this system's own text files hold it, for what a program
// writes for people to read there (a saved document, a message): a line end,
// and each PC character. Linux: LF and UTF-8; DOS: CR LF and the byte itself.
#pragma once
#include <stdint.h>

// Each stores its bytes at out (room for 3) and returns their count.
uint8_t SystemLineEnd(uint8_t* out);
uint8_t SystemCharacter(uint8_t byte, uint8_t* out);
