// SPDX-License-Identifier: MIT
// Path names with '/' between their parts.
#include "platform/files.h"

// Finds a '/' in a name, and joins a directory and a name into one bounded path.
constexpr uint8_t Separator = '/';

bool NameHasDirectory(const ShortString& name) {
    for (uint8_t i = 1; i <= name.Length(); ++i)
        if (name[i] == Separator) return true;
    return false;
}

bool JoinPath(const ShortString& directory, const ShortString& name, ShortString& path) {
    // An empty directory adds no '/', which would make the name absolute.
    bool separate = directory.Length() > 0 && directory[directory.Length()] != Separator;
    // Checked before path is written, so failure leaves it unchanged; 200 + 1 + 54 still fits.
    if (directory.Length() + (separate ? 1u : 0u) + name.Length() > 255) return false;
    path = directory;
    if (separate) AppendByte(path, Separator);
    AppendText(path, name);
    return true;
}
