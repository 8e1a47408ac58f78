// SPDX-License-Identifier: MIT
#include "viewer/menus.h"

#include "format/document_text.h"
#include "platform/console.h"
#include "viewer/page_drawing.h"

// The line of the main menu's first entry lands on row 9, the eighth text row.
constexpr uint16_t MainMenuRowOffset = 8;

void FollowMarker(ViewerState& state, uint16_t markerPosition) {
    state.SearchText = ShortString();
    for (uint16_t q = markerPosition + 1; q <= state.TextLength && IsDigit(TextByte(state, q)); ++q)
        AppendByte(state.SearchText, TextByte(state, q), SearchTextLimit);

    // The whole number decides: a target past 65535 names no line, although
    // its low 16 bits might.
    int32_t target = 0;
    bool valid = ParseNumber(state.SearchText, target, false);
    if (!valid || target < 1 || target > state.LineCount) {
        ConsoleBell();
        ShowTimedMessage(state, "Invalid line number");
        return;
    }
    DrawPageFrom(state, static_cast<uint16_t>(target));
}

void MenuDigitKey(ViewerState& state, uint8_t digit) {
    uint16_t top = TopLine(state);
    if (top > state.LineCount) return;
    uint16_t p = state.LineIndex[top];
    uint8_t lineEnds = 0;
    // Only the page's 23 lines are looked at; the first entry in text order wins.
    while (p <= state.TextLength && lineEnds < PageRows) {
        uint8_t byte = TextByte(state, p);
        if (byte == LineEnd) {
            ++lineEnds;
            ++p;
        } else if (byte == digit) {
            uint16_t q = p + 1;
            while (q <= state.TextLength && IsStyleCode(TextByte(state, q))) ++q;
            if (q <= state.TextLength && TextByte(state, q) == MenuMarker) {
                FollowMarker(state, q);
                return;
            }
            p = q;  // the byte after the style codes is examined in its own right
        } else {
            ++p;
        }
    }
}

void MainMenuKey(ViewerState& state, uint8_t entry) {
    if (!HasMainMenu(state)) return;
    if (entry >= 1) {
        if (entry <= state.MainMenuCount) FollowMarker(state, state.MainMenu[entry]);
        return;
    }
    uint16_t marker = state.MainMenu[1];
    uint16_t line = 1;  // ends as the first line that starts after the marker
    while (line <= state.LineCount && state.LineIndex[line] < marker) ++line;
    if (line >= state.LineCount) return;
    DrawPageFrom(state, line <= MainMenuRowOffset ? 1 : line - MainMenuRowOffset);
}

bool HasMainMenu(const ViewerState& state) { return state.MainMenuCount > 0; }
