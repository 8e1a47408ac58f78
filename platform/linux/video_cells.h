// Video memory as one array of cells: the viewer's console writes into it
// and the presenter mirrors it on the terminal.
#pragma once
#include <stdint.h>

#include "platform/video_memory.h"

// VideoMemorySize bytes, in the layout of WriteVideoCells' offsets.
uint8_t* VideoMemory();
