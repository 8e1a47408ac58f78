// SPDX-License-Identifier: MIT
// A line of a plain text as the reader sees it: the brackets of its targets
// taken out, "<<word>>" shown as "<word>", each TAB to the next tab stop, trailing
// spaces gone, runs of eight spaces folded into TAB bytes, and its menu entries.
#pragma once
#include <stdint.h>

#include "converter/converter_state.h"
#include "converter/document_lines.h"

// Columns from one tab stop to the next, as expand(1) and editors count them.
constexpr uint8_t TabStop = 8;

// What the stored line at lineNumber becomes; warns of a line cut or wider
// than the screen. The labels are resolved already (resolve_targets.h).
void PreparePlainLine(ConverterState& state, uint16_t lineNumber, PreparedLine& prepared);

// The steps of it that need no state, in their order.
void TakeOutTargetBrackets(ShortString& line);
void ShowEscapedBrackets(ShortString& line);
// TABs to the next stop, counting the columns the viewer shows (style codes,
// markers and the digits after them take none); trailing spaces dropped;
// every run of spaces as many TAB bytes as it holds eight spaces, and the
// rest. The result keeps 255 bytes: the count of those dropped and the
// width on screen are given back; unseenAt, when given, is set to the
// position in line of the first byte shown past column room (0 for none).
void ExpandAndFold(const ShortString& line, ShortString& result, uint16_t& dropped, uint16_t& width,
                   uint16_t room = 0, uint16_t* unseenAt = nullptr);

// The columns a line has on the screen: 80 less the indent.
uint16_t ViewerRoom(const ConverterState& state);

// The warning of a line wider than the screen less the indent, whose text
// past the right edge can never be seen; column, where known, is where it
// leaves the screen in the source.
void WarnOfWideLine(ConverterState& state, uint16_t lineNumber, uint16_t width, uint16_t column = 0);
