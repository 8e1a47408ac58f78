// SPDX-License-Identifier: MIT
// The document as text for a reader's own files and pipes: what the page
// shows, in the system's text form, the same for a saved file and for the
// text written without a screen.
#pragma once
#include <stdint.h>

constexpr uint8_t ReaderTextRoom = 8;

// A DocumentText byte as such text, stored at out (room for ReaderTextRoom
// bytes); the count. CR is the system's line end, TAB its eight spaces (a
// TAB shows as eight cells wherever it stands, which a tab stop would not
// keep), every other byte its PC character.
uint8_t ReaderText(uint8_t byte, uint8_t* out);
