// Menu targets given as text labels: the label after a menu marker, and the
// line that holds it between angle brackets.
#pragma once
#include <stdint.h>

#include "converter/converter_state.h"
#include "format/short_string.h"

// The label after the marker at position marker: lead-in bytes skipped, up
// to a label end byte or the line's end, trailing spaces dropped.
ShortString LabelAfterMarker(const ShortString& work, uint8_t marker);

// The first line (from 1) whose leftmost occurrence of key (upper case)
// stands between '<' and '>', style codes 5, 6, 16 and 17 stepped over;
// lines compare in upper case. 0 when no line does or key is empty.
uint16_t FindTargetLine(ConverterState& state, const ShortString& key);

// The number to insert after the marker of a line: a few lines above the
// target. Ends the run when the target is not found, or when the line with
// the number's digits would pass 255 bytes.
uint16_t ResolveTarget(ConverterState& state, const ShortString& work, uint8_t marker, uint16_t lineNumber);
