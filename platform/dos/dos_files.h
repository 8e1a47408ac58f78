// The DOS file services the platform builds on (INT 21h), with names as
// ShortStrings.
#pragma once
#include <stdint.h>

#include "format/short_string.h"

constexpr uint8_t DosOpen = 0x3D, DosCreate = 0x3C;

// INT 21h AH=3Dh (open, with the access mode in AL) or AH=3Ch (create or
// truncate, no attributes) on name; the handle, or -1.
int16_t OpenDosFile(uint8_t function, uint8_t mode, const ShortString& name);
// INT 21h AH=40h; the count written, or -1. A count of 0 writes nothing (for
// DOS it would cut the file at its position).
int32_t WriteDosFile(int16_t handle, const void* bytes, uint16_t count);
bool CloseDosFile(int16_t handle);
