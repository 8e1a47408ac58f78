// SPDX-License-Identifier: MIT
// The document text in memory, reached through a TextRef and never through a
// plain pointer, so that an implementation can keep the text in a memory
// segment of its own. The reads are inline: each implementation defines
// TextRef and these functions in its document_memory_inline.h, which the
// build finds in the implementation's inline/ folder.
#pragma once
#include <stdint.h>

struct TextRef;

// The document memory at bytes, which lie in this program's image (its own
// DocumentBlock) or, in tests, anywhere. Reads through it are never folded
// into the values the bytes had at build time, since the file is patched.
inline TextRef TextRefOf(const uint8_t* bytes);

// The byte at offset (from 0) after the place ref stands for.
inline uint8_t ReadTextByte(TextRef ref, uint16_t offset);

#include "document_memory_inline.h"
