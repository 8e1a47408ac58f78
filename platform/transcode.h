// SPDX-License-Identifier: MIT
// Source text into the PC character set (code page 437). Whether a source
// is UTF-8 is decided once, from all of its lines: one that is valid UTF-8
// and holds a multi-byte character is transcoded, any other is taken byte for
// byte. A multi-byte character never becomes a byte that steers a document
// (below 32, 127, or the target brackets '<' and '>'): what the PC character
// set lacks becomes its plain-text stand-in (quotes, dashes, the euro sign)
// or '?'.
#pragma once
#include <stdint.h>

#include "format/short_string.h"
#include "platform/files.h"

struct SourceEncoding {
    bool Invalid = false;    // a byte sequence that is no UTF-8
    bool MultiByte = false;  // a multi-byte character
};

// Takes one more raw line of the source into the decision; every line of
// the source passes here before the first is transcoded, until it returns
// true: the decision is made, whatever the lines after it hold.
bool NoteSourceLine(SourceEncoding& encoding, const RawLine& raw);

// What the transcoding of a line did that its author is to be told of.
struct TranscodeNotes {
    uint16_t RawUsed = 0;                 // the raw bytes the line holds; those after them were cut
    uint8_t ReplacedCount = 0;            // characters that became '?'
    uint8_t ReplacedAt[255];              // their positions in the line
    uint32_t ReplacedCharacter[255];      // their code points
};

// The raw line in the PC character set: its first 255 bytes.
void TranscodeLine(const SourceEncoding& encoding, const RawLine& raw, ShortString& line, TranscodeNotes& notes);
