// SPDX-License-Identifier: MIT
// PATH entries are separated by ';'.
#include "platform/search_path.h"

#include "platform/dos/environment.h"
#include "platform/dos/far_memory.h"

bool SearchPathEntry(uint16_t index, ShortString& directory) {
    uint16_t at;
    if (!FindEnvironmentValue("PATH", at)) return false;
    uint16_t segment = EnvironmentSegment();
    for (uint16_t i = 0; i < index; ++i) {
        uint8_t byte;
        while ((byte = ReadFarByte(segment, at)) != 0 && byte != ';') ++at;
        if (byte == 0) return false;
        ++at;
    }
    directory = ShortString();
    bool tooLong = false;
    for (uint8_t byte; (byte = ReadFarByte(segment, at)) != 0 && byte != ';'; ++at) {
        if (directory.Length() == 255) tooLong = true;
        AppendByte(directory, byte);
    }
    // A longer entry is no directory's name cut short: it is left empty.
    if (tooLong) directory = ShortString();
    return true;
}
