// SPDX-License-Identifier: MIT
// Existence and kind of a directory entry, and which file a name stands for.
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/linux/path_text.h"

// Answers what a name stands for by asking the file system afresh on each call, with StatEntry as
// the common step. An empty name fails there, and links are followed, so a link is judged by its
// target and a dangling one counts as missing.
static bool StatEntry(const ShortString& name, struct stat& info) {
    PathText path(name);
    return name.Length() > 0 && stat(path.Text, &info) == 0;
}

bool FileExists(const ShortString& name) {
    struct stat info;
    return StatEntry(name, info);
}

bool IsDirectory(const ShortString& name) {
    struct stat info;
    return StatEntry(name, info) && S_ISDIR(info.st_mode);
}

bool IsExecutableFile(const ShortString& name) {
    struct stat info;
    PathText path(name);
    // Directories are ruled out first because their execute bit means permission to search them.
    return StatEntry(name, info) && !S_ISDIR(info.st_mode) && access(path.Text, X_OK) == 0;
}

EntryKind KindOfEntry(const ShortString& name) {
    struct stat info;
    if (!StatEntry(name, info)) return EntryKind::Missing;
    if (S_ISDIR(info.st_mode)) return EntryKind::Directory;
    // Whatever is neither directory nor regular file, such as a FIFO or socket, counts as a
    // device.
    return S_ISREG(info.st_mode) ? EntryKind::File : EntryKind::Device;
}

// Inode numbers are unique only within one file system, so the device must match too. Hard links
// to one file compare as the same.
static bool SameEntry(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool SameFile(const ShortString& a, const ShortString& b) {
    struct stat first, second;
    return StatEntry(a, first) && StatEntry(b, second) && SameEntry(first, second);
}

// The running program's file is /proc/self/exe, whatever name started it.
bool IsOwnExecutable(const ShortString& name) {
    struct stat own, named;
    return stat("/proc/self/exe", &own) == 0 && StatEntry(name, named) && SameEntry(own, named);
}
