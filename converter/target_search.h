// SPDX-License-Identifier: MIT
// Menu targets given as text labels: the label after a menu marker, the line
// that holds it between angle brackets, and the marks on the brackets that
// are taken out of the text.
#pragma once
#include <stdint.h>

#include "converter/converter_state.h"
#include "format/short_string.h"

// A target's brackets are taken out of its line, and only a target's. Once
// a label has found its target, the two brackets are marked in the stored
// line by bytes no stored line holds otherwise (the reader ends a line at CR
// and the text at Ctrl-Z); the search takes a mark for its bracket.
constexpr uint8_t TargetOpen = 13, TargetClose = 26;

// The label after the marker at position marker: lead-in bytes skipped, up
// to a label end byte or the line's end, trailing spaces dropped. stop, when
// given, is set to the position of the end byte (past the line when none).
ShortString LabelAfterMarker(const ShortString& work, uint8_t marker, uint16_t* stop = nullptr);

// A line whose leftmost occurrence of a key stands between brackets, and
// where they are.
struct TargetFound {
    uint16_t Line = 0;             // from 1; 0 when none
    uint8_t Open = 0, Close = 0;   // the positions of '<' and '>' in it
};

// The first line from firstLine on whose leftmost occurrence of key (upper
// case) stands between '<' and '>', style codes 5, 6, 16 and 17 stepped
// over; lines compare in upper case. None when key is empty.
TargetFound FindTarget(ConverterState& state, const ShortString& key, uint16_t firstLine = 1);
inline uint16_t FindTargetLine(ConverterState& state, const ShortString& key) { return FindTarget(state, key).Line; }

// Marks the brackets of a target found, for the text to leave out.
void MarkTarget(ConverterState& state, const TargetFound& target);

// A stored line with its marked brackets shown as brackets again.
void LoadUnmarkedLine(const ConverterState& state, uint16_t lineNumber, ShortString& line);
