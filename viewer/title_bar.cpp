// SPDX-License-Identifier: MIT
// Row 1: the title bar, painted once from the title line.
#include "format/document_text.h"
#include "toolkit/display.h"
#include "viewer/page_drawing.h"

constexpr uint8_t TitleWidth = ScreenColumns;

void DrawTitleBar(ViewerState& state) {
    // The title text lies between the first byte and the title line's CR;
    // only TAB is interpreted, every other byte shows as its glyph.
    ShortString title;
    for (uint16_t p = 2; p < state.TextStart && title.Length() < TitleWidth; ++p) {
        uint8_t byte = TextByte(state, p);
        if (byte == LineEnd) break;
        if (byte != Tab) AppendByte(title, byte, TitleWidth);
        else AppendText(title, FillString(' ', TabWidth), TitleWidth);
    }
    while (title.Length() < TitleWidth) AppendByte(title, ' ');
    WriteAt(1, 1, state.TitleAttr, title);
}
