/*
 * Finds PATH in the environment and walks its value to the entry asked for. Nothing is kept
 * between calls, so each one scans again from the start.
 */
#include "platform/search_path.h"

#include <string.h>

extern char** environ;

static const char* PathValue() {
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        const char* text = *entry;
        if (strlen(text) > 4 && UpperCaseByte(static_cast<uint8_t>(text[0])) == 'P' &&
            UpperCaseByte(static_cast<uint8_t>(text[1])) == 'A' && UpperCaseByte(static_cast<uint8_t>(text[2])) == 'T' &&
            UpperCaseByte(static_cast<uint8_t>(text[3])) == 'H' && text[4] == '=')
            return text + 5;
    }
    return nullptr;
}

bool SearchPathEntry(uint16_t index, ShortString& directory) {
    const char* value = PathValue();
    if (value == nullptr) return false;
    // Each round skips one entry and its separator: in "/bin::/usr", index 1 gives an empty
    // directory, 2 gives "/usr" and 3 returns false.
    for (uint16_t i = 0; i < index; ++i) {
        value += strcspn(value, ":;");
        if (*value == '\0') return false;
        ++value;
    }
    directory = ShortString();
    for (; *value != '\0' && *value != ':' && *value != ';'; ++value) AppendByte(directory, static_cast<uint8_t>(*value));
    return true;
}
