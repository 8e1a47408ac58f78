// SPDX-License-Identifier: MIT
// What a name stands for: a file, a directory or a device, and which file,
// by the full path DOS gives it.
#include "platform/dos/dos_files.h"
#include "platform/dos/environment.h"
#include "platform/files.h"

// A device name opens whatever directory and extension it is given
// ("CON.TXT" is the console), so only an open can tell.
EntryKind KindOfEntry(const ShortString& name) {
    int16_t handle = OpenDosFile(DosOpen, 0, name);
    if (handle < 0) return IsDirectory(name) ? EntryKind::Directory : EntryKind::Missing;
    bool device = IsDeviceHandle(handle);
    CloseDosFile(handle);
    return device ? EntryKind::Device : EntryKind::File;
}

// DOS spells a full path one way: drive, directories, capitals.
bool SameFile(const ShortString& a, const ShortString& b) {
    ShortString first, second;
    return FileExists(a) && FullPath(a, first) && FullPath(b, second) && SameText(first, second);
}

bool IsOwnExecutable(const ShortString& name) {
    ShortString own;
    return OwnProgramPath(own) && SameFile(name, own);
}
