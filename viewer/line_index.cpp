// SPDX-License-Identifier: MIT
#include "viewer/line_index.h"

#include "format/document_text.h"

// Main-menu markers count only on lines 1 to 99.
constexpr uint16_t MainMenuLineLimit = 100;

void BuildLineIndex(ViewerState& state) {
    uint16_t count = 1;  // the number of the line being scanned
    state.LineIndex[1] = state.TextStart;
    state.MainMenuCount = 0;
    for (uint32_t p = state.TextStart; p <= state.TextLength; ++p) {
        uint8_t byte = TextByte(state, static_cast<uint16_t>(p));
        if (byte == LineEnd) {
            state.LineIndex[++count] = static_cast<uint16_t>(p + 1);
            // The index is full: lines past the converter's limit are not shown.
            if (count > MaxLines) {
                state.LineCount = count - 1;
                return;
            }
        } else if (byte == MenuMarker && count < MainMenuLineLimit && state.MainMenuCount < MainMenuSize) {
            state.MainMenu[++state.MainMenuCount] = static_cast<uint16_t>(p);
        }
    }
    // An empty text has one empty line; a last line without its CR still counts.
    if (state.TextLength == 0 || TextByte(state, state.TextLength) != LineEnd)
        state.LineIndex[++count] = state.TextLength + 1;
    state.LineCount = count - 1;
}
