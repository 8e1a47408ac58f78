// SPDX-License-Identifier: MIT
// The viewer's screen: title bar (row 1), page rows 2 to 24, key-help row 25.
#pragma once
#include <stdint.h>

#include "format/short_string.h"
#include "platform/video_memory.h"
#include "viewer/viewer_state.h"

constexpr uint8_t FirstTextRow = 2, LastTextRow = 24, StatusRow = ScreenRows, LastRow = ScreenRows;
constexpr uint8_t LastColumn = ScreenColumns;
constexpr TextAttr TimedMessageAttr = 0xF0;
constexpr uint16_t TimedMessageMilliseconds = 2000;

// Draws one text row from DrawPos, leaves DrawPos after it and adds 1 to
// BottomLine. Only the Up arrow's drawing is forced.
void DrawRow(ViewerState& state, uint8_t row, bool forced);
// Rows 2 to 24 in one pass; the caller sets DrawPos and BottomLine first.
void DrawPage(ViewerState& state);
// The page whose top line is topLine (an indexed line), in one pass.
void DrawPageFrom(ViewerState& state, uint16_t topLine);
// The line on row 2 of the page shown, or 1 before the first page.
uint16_t TopLine(const ViewerState& state);
// Moves rows 2 to 24 by one line (up: the text moves up) with a console scroll.
void ScrollTextArea(bool up);
void DrawTitleBar(ViewerState& state);
void DrawStatusLine(ViewerState& state);
void DrawPositionIndicator(ViewerState& state);
void ShowTimedMessage(ViewerState& state, const ShortString& text);
void ShowTimedMessage(ViewerState& state, const char* text);
