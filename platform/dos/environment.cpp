// SPDX-License-Identifier: MIT
// Variables and the program's own path from the environment block.
#include "platform/dos/environment.h"

#include "platform/dos/far_memory.h"
#include "platform/process.h"

constexpr uint16_t PspEnvironment = 0x2C;
// DOS keeps an environment within 32 KB: no scan goes past it.
constexpr uint16_t EnvironmentLimit = 0x8000;

uint16_t EnvironmentSegment() { return ReadFarWord(PspSegment, PspEnvironment); }

static bool NameMatches(uint16_t segment, uint16_t at, const char* name) {
    for (; *name != '\0'; ++name, ++at)
        if (UpperCaseByte(ReadFarByte(segment, at)) != UpperCaseByte(static_cast<uint8_t>(*name))) return false;
    return ReadFarByte(segment, at) == '=';
}

static uint16_t StringEnd(uint16_t segment, uint16_t at) {
    while (at < EnvironmentLimit && ReadFarByte(segment, at) != 0) ++at;
    return at;
}

bool FindEnvironmentValue(const char* name, uint16_t& offset) {
    uint16_t segment = EnvironmentSegment();
    if (segment == 0) return false;
    uint16_t nameLength = 0;
    while (name[nameLength] != '\0') ++nameLength;
    for (uint16_t at = 0; at < EnvironmentLimit && ReadFarByte(segment, at) != 0;) {
        if (NameMatches(segment, at, name)) {
            offset = at + nameLength + 1;
            return true;
        }
        at = StringEnd(segment, at) + 1;
    }
    return false;
}

// The string at offset of the environment, cut to 255 bytes.
static ShortString EnvironmentString(uint16_t segment, uint16_t offset) {
    ShortString text;
    for (uint8_t byte; offset < EnvironmentLimit && (byte = ReadFarByte(segment, offset)) != 0; ++offset)
        AppendByte(text, byte);
    return text;
}

bool GetEnvironment(const char* name, ShortString& value) {
    uint16_t offset;
    if (!FindEnvironmentValue(name, offset)) return false;
    value = EnvironmentString(EnvironmentSegment(), offset);
    return true;
}

bool OwnProgramPath(ShortString& path) {
    uint16_t segment = EnvironmentSegment();
    if (segment == 0) return false;
    uint16_t at = 0;
    while (at < EnvironmentLimit && ReadFarByte(segment, at) != 0) at = StringEnd(segment, at) + 1;
    // The empty string, then the count of strings that follow.
    if (at + 3 >= EnvironmentLimit || ReadFarWord(segment, at + 1) == 0) return false;
    path = EnvironmentString(segment, at + 3);
    return path.Length() > 0;
}
