// SPDX-License-Identifier: MIT
// How DOS matches a pattern against a name: the shared wildcard rules
// without regard to case, and the two of DOS's own that its users rely on.
#pragma once
#include <stddef.h>
#include <stdint.h>

// The shared rules (platform/shared/wildcard_match.h), letters in either
// case; and, as DIR has them, a pattern ending in '.' takes a name without
// an extension ("*." lists README), and '?'s that end the pattern also stand
// for no byte ("HELLO.TXT?" takes HELLO.TXT).
bool DosNameMatches(const uint8_t* pattern, size_t length, const char* name);
