// SPDX-License-Identifier: MIT
// The file services the viewer uses to send a document to a file.
#include "platform/files.h"

#include "platform/dos/dos_files.h"

static bool Opened(int16_t handle, FileHandle& file) {
    file.Number = handle;
    return handle >= 0;
}

bool OpenFile(const ShortString& name, FileAccess access, FileHandle& file) {
    uint8_t mode = access == FileAccess::Read ? 0 : access == FileAccess::Write ? 1 : 2;
    return Opened(OpenDosFile(DosOpen, mode, name), file);
}

bool CreateFile(const ShortString& name, FileHandle& file) { return Opened(OpenDosFile(DosCreate, 0, name), file); }

// The buffers of a DOS program lie in its 64 KB data segment.
int32_t WriteBlock(FileHandle file, const void* buffer, uint32_t count) {
    if (count > 0xFFFF) return -1;
    return WriteDosFile(static_cast<int16_t>(file.Number), buffer, static_cast<uint16_t>(count));
}

bool CloseFile(FileHandle& file) {
    bool closed = CloseDosFile(static_cast<int16_t>(file.Number));
    file.Number = -1;
    return closed;
}
