// SPDX-License-Identifier: MIT
// The document this viewer carries: its DocumentBlock, read in place.
#pragma once
#include <stdint.h>

#include "format/document_block.h"
#include "platform/document_memory.h"

struct DocumentSource {
    TextRef Text;  // the text buffer, Capacity bytes
    uint32_t Capacity = 0;
    DocumentSettings Settings;
};

// The block in this program's own initialised data, read through a path the
// optimiser cannot fold (the converter patches the bytes in the file).
DocumentSource OwnDocument();
