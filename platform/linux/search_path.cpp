#include "platform/search_path.h"

#include <string.h>

#include "platform/process.h"

bool SearchPathEntry(uint16_t index, ShortString& directory) {
    const char* value = EnvironmentValue("PATH");
    if (value == nullptr) return false;
    for (uint16_t i = 0; i < index; ++i) {
        value += strcspn(value, ":;");
        if (*value == '\0') return false;
        ++value;
    }
    directory = ShortString();
    for (; *value != '\0' && *value != ':' && *value != ';'; ++value) AppendByte(directory, static_cast<uint8_t>(*value));
    return true;
}
