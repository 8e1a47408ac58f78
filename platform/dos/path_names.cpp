// SPDX-License-Identifier: MIT
// DOS path names: a drive and directories before the name, '\' (or '/')
// between the parts; full paths from DOS itself (INT 21h AH=60h).
#include "platform/dos/dos_files.h"
#include "platform/dos/far_memory.h"
#include "platform/dos/interrupts.h"
#include "platform/files.h"

bool NameHasDirectory(const ShortString& name) {
    for (uint8_t i = 1; i <= name.Length(); ++i)
        if (EndsDirectoryPart(name[i])) return true;
    return false;
}

bool UpperCaseName(const ShortString& name, ShortString& upperCase) {
    upperCase = UpperCaseCopy(name);
    return true;
}

bool JoinPath(const ShortString& directory, const ShortString& name, ShortString& path) {
    bool separate = directory.Length() > 0 && !EndsDirectoryPart(directory[directory.Length()]);
    if (directory.Length() + (separate ? 1u : 0u) + name.Length() > 255) return false;
    path = directory;
    if (separate) AppendByte(path, '\\');
    AppendText(path, name);
    return true;
}

// DOS gives the drive, the directory of a relative name, '.' and '..'
// resolved and the letters upper-cased, in at most 128 bytes.
bool FullPath(const ShortString& name, ShortString& fullPath) {
    DosPath given(name);
    char result[128];
    uint32_t source = NearOffset(given.Text), destination = NearOffset(result);
    uint16_t function = 0x6000;
    bool failed;
    asm volatile("int $0x21" : "+a"(function), "+S"(source), "+D"(destination), "=@ccc"(failed) : : "memory");
    if (failed) return false;
    fullPath = MakeShortString(result);
    return true;
}
