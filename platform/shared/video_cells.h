// SPDX-License-Identifier: MIT
// Video memory as one array of cells, where no adapter holds them: the
// viewer's console writes into it, and the terminal's presenter or the
// page's glue shows it.
#pragma once
#include <stdint.h>

#include "platform/video_memory.h"

// VideoMemorySize bytes, in the layout of WriteVideoCells' offsets.
uint8_t* VideoMemory();
