// SPDX-License-Identifier: MIT
// The plain text's menu entries: the labels after the markers, found as
// targets before any line is prepared, so that the brackets of each target
// are known when its line is; and what the author is told about them.
#pragma once
#include <stdint.h>

#include "converter/converter_state.h"
#include "format/short_string.h"

// A line as its labels are read: as stored, its trailing spaces gone and
// its runs of eight spaces folded into TABs.
void LoadLabelLine(const ConverterState& state, uint16_t lineNumber, ShortString& line);

// The position of the next menu marker after position from in line (0 for
// the first); 0 when there is none.
uint8_t NextMarker(const ShortString& line, uint8_t from);

// Whether the marker at position marker needs a label target: no digit follows it.
bool NeedsTarget(const ShortString& line, uint8_t marker);

// Every label of every line resolved once: the targets' brackets marked;
// a label found nowhere is a document error; a label bracketed on several
// lines, a label that ends inside the entry's words and a line number past
// the document's end are warnings.
void ResolveLabelTargets(ConverterState& state);
