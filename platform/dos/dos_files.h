// SPDX-License-Identifier: MIT
// The DOS file services the platform builds on (INT 21h), with names as
// ShortStrings.
#pragma once
#include <stdint.h>

#include "format/short_string.h"

constexpr uint8_t DosOpen = 0x3D, DosCreate = 0x3C;

// The bytes after which a name's directory part ends: a drive's ':' and the
// separators '\' and '/'.
inline bool EndsDirectoryPart(uint8_t byte) { return byte == '\\' || byte == '/' || byte == ':'; }

// A name as DOS takes it: its bytes and a 0.
struct DosPath {
    explicit DosPath(const ShortString& name);
    char Text[256];
};

// INT 21h AH=3Dh (open, with the access mode in AL) or AH=3Ch (create or
// truncate, no attributes) on name; the handle, or -1.
int16_t OpenDosFile(uint8_t function, uint8_t mode, const ShortString& name);
// INT 21h AH=40h; the count written, or -1. A count of 0 writes nothing (for
// DOS it would cut the file at its position).
int32_t WriteDosFile(int16_t handle, const void* bytes, uint16_t count);
bool CloseDosFile(int16_t handle);
// Whether the open handle is a device (CON, NUL, a printer), not a file; a
// handle DOS cannot tell about counts as one.
bool IsDeviceHandle(int16_t handle);

constexpr uint8_t DosRead = 0x3F, DosWrite = 0x40;

// INT 21h AH=3Fh (read) or AH=40h (write) of count bytes at segment:offset,
// outside DGROUP; the count moved, or -1.
int32_t MoveDosFileFar(uint8_t function, int16_t handle, uint16_t segment, uint16_t offset, uint16_t count);
