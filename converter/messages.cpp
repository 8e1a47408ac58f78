// SPDX-License-Identifier: MIT
#include "converter/messages.h"

#include "platform/console.h"

// Starts error lines and writes names to the console, each name passing through ShownName, which
// changes a copy and leaves the caller's bytes as they were.
void StartErrorLine() {
    if (ConsoleWhereX() != 1) ConsoleWriteLine();
    ConsoleBeginErrorLine();
}

ShortString ShownName(const ShortString& name) {
    ShortString shown = name;
    for (unsigned i = 1; i <= shown.Length(); ++i) {
        uint8_t& byte = shown[static_cast<uint8_t>(i)];
        // Bytes from 128 up are kept, as they are characters of the PC set.
        if (byte < 32 || byte == 127) byte = '?';
    }
    return shown;
}

void WriteName(const ShortString& name) { ConsoleWrite(ShownName(name)); }

void WriteNamed(const char* head, const ShortString& name, const char* tail) {
    ConsoleWrite(head);
    WriteName(name);
    ConsoleWrite(tail);
}
