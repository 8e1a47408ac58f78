// SPDX-License-Identifier: MIT
// How the converter writes the lines that name a file, a pattern or a
// program: in parts, so that a name is never cut, and with the name's
// control bytes shown as '?', so that a name cannot ring the bell or break
// a line.
#pragma once

#include "format/short_string.h"

// The tail of the messages that refuse a name longer than a ShortString.
constexpr char NameLimitTail[] = ".  Max length: 255 bytes.";

// Begins a line that reports an error, on a line of its own: a line end
// first unless the cursor is at the start of a line. EndWithError or
// EndFileError ends it.
void StartErrorLine();

// The name as a message shows it: each byte 0-31 and 127 as '?'.
ShortString ShownName(const ShortString& name);

// The name whole, as ShownName shows it.
void WriteName(const ShortString& name);

// head, the name as WriteName shows it, tail; no line end.
void WriteNamed(const char* head, const ShortString& name, const char* tail = "");
