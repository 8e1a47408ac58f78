// SPDX-License-Identifier: MIT
// The file services the converter adds to the viewer's: blocks to and from
// working memory, positions, sizes, deleting, and what a name stands for
// (INT 21h).
#include "platform/dos/dos_files.h"
#include "platform/dos/far_memory.h"
#include "platform/dos/interrupts.h"
#include "platform/files.h"

// A block never passes the 64 KB of its segment.
static int32_t MoveBlock(uint8_t function, FileHandle file, MemoryRef block, uint32_t offset, uint32_t count) {
    if (offset + count > 0x10000) return -1;
    return MoveDosFileFar(function, static_cast<int16_t>(file.Number), block.Segment, static_cast<uint16_t>(offset),
                          static_cast<uint16_t>(count));
}

int32_t ReadBlock(FileHandle file, MemoryRef block, uint32_t offset, uint32_t count) {
    return MoveBlock(DosRead, file, block, offset, count);
}

int32_t WriteBlock(FileHandle file, MemoryRef block, uint32_t offset, uint32_t count) {
    return MoveBlock(DosWrite, file, block, offset, count);
}

// INT 21h AH=42h: the position from the start (AL=0), the current one (1)
// or the end (2) moved by distance; the new position, or -1.
static int64_t MovePosition(FileHandle file, uint8_t from, uint32_t distance) {
    Registers registers = CallDos(static_cast<uint16_t>(0x4200 | from), static_cast<uint16_t>(file.Number),
                                  static_cast<uint16_t>(distance >> 16), static_cast<uint16_t>(distance));
    if (registers.Carry) return -1;
    return static_cast<int64_t>(uint32_t{registers.DX} << 16 | registers.AX);
}

bool SeekFile(FileHandle file, uint32_t position) { return MovePosition(file, 0, position) == position; }

// The size from the end's position; the position is put back.
int64_t FileSize(FileHandle file) {
    int64_t current = MovePosition(file, 1, 0);
    int64_t size = current < 0 ? -1 : MovePosition(file, 2, 0);
    if (size < 0 || !SeekFile(file, static_cast<uint32_t>(current))) return -1;
    return size;
}

bool DeleteFile(const ShortString& name) {
    DosPath path(name);
    return !CallDos(0x4100, 0, 0, NearOffset(path.Text)).Carry;
}

// DOS runs a file by its extension: there are no execute bits to set.
bool MakeExecutable(const ShortString&) { return true; }

// INT 21h AX=4300h: the attributes of an entry; false when there is none.
// A volume label is no entry a name can stand for.
static bool EntryAttributes(const ShortString& name, uint8_t& attributes) {
    if (name.Length() == 0) return false;
    DosPath path(name);
    Registers registers = CallDos(0x4300, 0, 0, NearOffset(path.Text));
    attributes = static_cast<uint8_t>(registers.CX);
    return !registers.Carry && (attributes & AttrVolume) == 0;
}

bool FileExists(const ShortString& name) {
    uint8_t attributes;
    return EntryAttributes(name, attributes);
}

bool IsDirectory(const ShortString& name) {
    uint8_t attributes;
    return EntryAttributes(name, attributes) && (attributes & AttrDirectory) != 0;
}

// DOS starts a file by its extension: .COM and .EXE, and .BAT through the
// command interpreter.
bool IsExecutableFile(const ShortString& name) {
    static const char* const Extensions[] = {".COM", ".EXE", ".BAT"};
    uint8_t attributes;
    if (!EntryAttributes(name, attributes) || (attributes & AttrDirectory) != 0 || name.Length() < 4) return false;
    ShortString extension = UpperCaseCopy(name);
    DeleteBytes(extension, 1, extension.Length() - 4);
    for (const char* known : Extensions)
        if (SameText(extension, known)) return true;
    return false;
}
