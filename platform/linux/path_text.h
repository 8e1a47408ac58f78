// SPDX-License-Identifier: MIT
// A ShortString name as the NUL-terminated path the operating system takes.
#pragma once
#include <string.h>

#include "format/short_string.h"

struct PathText {
    char Text[256];

    explicit PathText(const ShortString& name) {
        memcpy(Text, name.Data + 1, name.Length());
        Text[name.Length()] = '\0';
    }
};
