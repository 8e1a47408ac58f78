// Small edits of a ShortString that the converter makes in several places.
#pragma once

#include "format/short_string.h"

void RemoveTrailingSpaces(ShortString& text);

// A message made of a head, a text and a tail, cut at 255 bytes.
ShortString JoinMessage(const char* head, const ShortString& text, const char* tail = "");
