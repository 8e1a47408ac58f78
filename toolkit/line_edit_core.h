// SPDX-License-Identifier: MIT
// The editing rules both line editors share: the key table, insert and
// overwrite, the first-key rule and the cursor bookkeeping. Each editor
// paints the field its own way from the outcome of every key.
#pragma once
#include <stdint.h>

#include "format/short_string.h"
#include "platform/keyboard.h"

struct LineEdit {
    ShortString Buffer;
    ShortString SavedText;  // the initial text, brought back by Esc
    uint8_t Position = 1;   // 1-based index of the character under the cursor
    uint8_t MaxLen = 0;     // field width, and the most characters it takes
    bool FirstKey = true;
};

enum class EditOutcome : uint8_t {
    Ignored,
    Inserted,         // a character went in before the cursor
    Overwritten,      // a character replaced the one under the cursor, or was appended
    Deleted,          // Del removed the character under the cursor
    BackspaceDeleted, // the cursor moved left and removed that character
    Moved,            // Home, End, Left or Right
    InsertToggled,
    Entered,          // Enter ends editing
    Escaped,          // Esc ends editing; Buffer holds the saved text again
    UpPressed,        // the extended Up and Down keys, which only the converter ends on
    DownPressed,
};

struct EditStep {
    EditOutcome Outcome = EditOutcome::Ignored;
    bool FieldCleared = false;  // the first-key rule emptied the field before the key
    uint8_t PositionBefore = 1; // where the cursor stood when the key came
};

void StartLineEdit(LineEdit& edit, const ShortString& initial, uint8_t maxLen, uint8_t startPosition);

// Letters, digits, space and punctuation up to '}'; never '~', 127, controls or bytes above.
bool IsTypable(BiosKey key);

// Applies one key to the edit. insertMode lasts for the program's run; Ins flips it.
EditStep ApplyEditKey(LineEdit& edit, BiosKey key, bool& insertMode);
