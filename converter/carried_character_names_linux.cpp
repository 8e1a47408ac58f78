// SPDX-License-Identifier: MIT
// cvmake names characters from the table the build made.
#include "converter/character_names.h"

// Finds codePoint by binary search, so NamedCharacters must ascend; an unlisted one returns false
// and leaves text as it was.
bool AppendCharacterName(ShortString& text, uint32_t codePoint) {
    uint16_t low = 0, high = NamedCount;
    while (low < high) {
        uint16_t middle = static_cast<uint16_t>(low + (high - low) / 2);
        if (NamedCharacters[middle] < codePoint) low = static_cast<uint16_t>(middle + 1);
        else high = middle;
    }
    if (low == NamedCount || NamedCharacters[low] != codePoint) return false;
    // A name ends where the next starts, so NameStarts needs NamedCount + 1 entries.
    for (uint32_t at = NameStarts[low]; at < NameStarts[low + 1]; ++at) AppendByte(text, static_cast<uint8_t>(NameText[at]));
    return true;
}
