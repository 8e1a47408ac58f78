// SPDX-License-Identifier: MIT
// PATH entries are separated by ':', or by ';' as DOS separates them.
#include "platform/search_path.h"

#include <string.h>

#include "platform/linux/environment.h"
#include "platform/process.h"

// Finds one PATH entry by its zero-based index, scanning from the start on each call; false means
// PATH is unset or has too few entries.
bool SearchPathEntry(uint16_t index, ShortString& directory) {
    const char* value = EnvironmentValue("PATH");
    if (value == nullptr) return false;
    for (uint16_t i = 0; i < index; ++i) {
        value += strcspn(value, ":;");
        if (*value == '\0') return false;
        ++value;
    }
    size_t length = strcspn(value, ":;");
    directory = ShortString();
    // Too long for a ShortString: the entry comes back empty, yet true keeps later ones reachable.
    if (length > 255) return true;
    for (size_t i = 0; i < length; ++i) AppendByte(directory, static_cast<uint8_t>(value[i]));
    return true;
}
