// SPDX-License-Identifier: MIT
// The one piece that turns a front end's prepared lines into DocumentText:
// each line and its CR go to the TextBuffer, each menu entry gets the digits
// of its target, within the limits of the text and of its lines. A front end
// (plain text, Markdown) prepares the lines and finds the targets; it never
// writes to the TextBuffer itself.
#pragma once
#include <stdint.h>

#include "converter/converter_state.h"
#include "format/short_string.h"

// A menu entry of a prepared line, whose number the converter works out.
struct MenuEntry {
    uint8_t Marker = 0;       // the position of its MenuMarker in the line's text
    uint16_t TargetLine = 0;  // the document line that holds its target, counted from 1 over
                              // every line, the first included; 0: not found (reported already)
    uint16_t Column = 0;      // where the source has the entry, for reports
    bool OnTopRow = false;    // the target itself comes to the top row (a Markdown heading)
};

// One line of the document as the reader will see it.
struct PreparedLine {
    ShortString Text;         // without its CR; style codes and markers in place, no target digits yet
    uint16_t SourceLine = 0;  // the source line it comes from, for reports
    uint8_t EntryCount = 0;
    MenuEntry Entries[255];   // in the order of their markers; a marker that has its digits already is none
};

// Starts a file's DocumentText: empty, and "Processing . . . |" on the
// console, unless the run only checks.
void StartDocumentText(ConverterState& state);

// Appends the line and its CR, each entry's number after its marker. A
// line that passes 255 bytes with its numbers, or text that would pass 63000
// bytes, is a document error (reported; from the second on nothing more is
// appended).
void AppendDocumentLine(ConverterState& state, const PreparedLine& line);

// Ends the console's progress line.
void EndDocumentText(ConverterState& state);

// The number an entry gets: the line the viewer puts on its top row, a few
// lines above the target, or the target's own line for one OnTopRow.
uint16_t TargetNumberFor(const MenuEntry& entry);
