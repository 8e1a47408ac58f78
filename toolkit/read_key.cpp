// SPDX-License-Identifier: MIT
#include "toolkit/read_key.h"

#include <string.h>

#include "format/short_string.h"

void WaitForKeyAndDrain() {
    ReadKeyExt();
    while (KeyPressed()) ReadKeyExt();
}

bool ReadChoiceKey(const char* keys, uint8_t& choice) {
    for (;;) {
        BiosKey key = ReadKeyExt();
        if (InputEnded()) return false;
        choice = UpperCaseByte(key.Code);
        // Scan codes such as Down (80, 'P') or Del (83, 'S') are no answer.
        if (!key.Extended && choice != 0 && strchr(keys, choice) != nullptr) return true;
    }
}
