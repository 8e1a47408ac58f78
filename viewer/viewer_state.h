// SPDX-License-Identifier: MIT
// The viewer's one state record, alive from start-up to exit.
#pragma once
#include <stdint.h>

#include "format/document_text.h"
#include "format/short_string.h"
#include "format/text_attr.h"
#include "platform/document_memory.h"

constexpr uint8_t MainMenuSize = 9;
constexpr uint8_t PageRows = 23;          // text rows 2 to 24
constexpr uint8_t SearchTextLimit = 28;

struct ViewerState {
    TextRef Text;  // the DocumentBlock's text buffer; byte p is TextByte(state, p)
    uint16_t TextLength = 0;
    uint8_t LeftMargin = 0;
    uint16_t TextStart = 1;
    bool PrintAllowed = false;
    bool FileAllowed = false;

    // Entry k: first position of line k, from 1; entry LineCount + 1 is just
    // past the last line, so MaxLines lines take MaxLines + 1 entries.
    uint16_t LineIndex[MaxLines + 2] = {};
    uint16_t LineCount = 0;
    uint16_t MainMenu[MainMenuSize + 1] = {};    // positions of the main menu's markers, from 1
    uint8_t MainMenuCount = 0;

    uint16_t BottomLine = 0;  // the line on row 24; the page shows BottomLine - 22 to BottomLine
    uint16_t DrawPos = 1;     // where the next row drawing starts

    TextAttr MainAttr = 0x07;
    TextAttr HighlightAttr = 0x0E;
    TextAttr TitleAttr = 0x70;
    TextAttr StartupAttr = 0x07;
    uint8_t DisplayKind = 3;

    uint8_t PageLength = 66;  // printing page length
    bool InsertMode = true;   // shared by every line-editor call
    ShortString SearchText;
    uint16_t SearchAccepted = 0;
    uint16_t LastFound = 0;
};

// The one accessor for document bytes, 1-based; the text may live in a
// memory segment of its own.
inline uint8_t TextByte(const ViewerState& state, uint16_t position) { return ReadTextByte(state.Text, position - 1); }
