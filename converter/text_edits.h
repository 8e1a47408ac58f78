// SPDX-License-Identifier: MIT
// Small edits of a ShortString that the converter makes in several places.
#pragma once

#include "format/short_string.h"

void RemoveTrailingSpaces(ShortString& text);

// Whether text holds byte: one search of the C library.
bool HoldsByte(const ShortString& text, uint8_t byte);
