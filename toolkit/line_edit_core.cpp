// SPDX-License-Identifier: MIT
#include "toolkit/line_edit_core.h"

// Turns keys into changes of a LineEdit and paints nothing itself. StartLineEdit must fill the
// edit first. ApplyEditKey then takes one key at a time, passes extended keys to ApplyExtendedKey
// and typable ones to TypeCharacter, and returns an EditStep from which the caller repaints.
// Position counts from 1 and may stand one behind the text, where overwriting appends.
void StartLineEdit(LineEdit& edit, const ShortString& initial, uint8_t maxLen, uint8_t startPosition) {
    edit.SavedText = initial;
    edit.Buffer = initial;
    edit.MaxLen = maxLen;
    edit.Position = startPosition;
    edit.FirstKey = true;
}

bool IsTypable(BiosKey key) { return !key.Extended && key.Code >= 32 && key.Code <= 125; }

static EditOutcome TypeCharacter(LineEdit& edit, uint8_t character, bool insertMode) {
    // True in a field of no width, or while the cursor still stands behind an initial text longer
    // than the field.
    if (edit.Position > edit.MaxLen) return EditOutcome::Ignored;
    EditOutcome outcome;
    if (insertMode) {
        if (edit.Buffer.Length() >= edit.MaxLen) return EditOutcome::Ignored;
        ShortString one;
        AppendByte(one, character);
        InsertBytes(edit.Buffer, edit.Position, one);
        outcome = EditOutcome::Inserted;
    } else {
        if (edit.Position <= edit.Buffer.Length()) edit.Buffer[edit.Position] = character;
        else AppendByte(edit.Buffer, character);
        outcome = EditOutcome::Overwritten;
    }
    // The cursor stops on the last cell: in a field of 10, a character typed at position 10 leaves
    // it there, and in overwrite mode the next one replaces it.
    if (edit.Position != edit.MaxLen) ++edit.Position;
    return outcome;
}

static EditOutcome ApplyExtendedKey(LineEdit& edit, uint8_t scanCode, bool& insertMode) {
    uint8_t length = edit.Buffer.Length();
    switch (scanCode) {
    case ScanHome: edit.Position = 1; return EditOutcome::Moved;
    case ScanLeft:
        if (edit.Position > 1) --edit.Position;
        return EditOutcome::Moved;
    case ScanRight:
        // Right can go one place behind the text, but not beyond the field.
        if (edit.Position < edit.MaxLen && edit.Position <= length) ++edit.Position;
        return EditOutcome::Moved;
    case ScanEnd:
        // Position stays at least 1, even in a field of no width.
        edit.Position = length < edit.MaxLen ? length + 1 : (length > 0 ? length : 1);
        return EditOutcome::Moved;
    case ScanIns: insertMode = !insertMode; return EditOutcome::InsertToggled;
    case ScanDel:
        if (edit.Position > length) return EditOutcome::Ignored;
        DeleteBytes(edit.Buffer, edit.Position, 1);
        return EditOutcome::Deleted;
    case ScanUp: return EditOutcome::UpPressed;
    case ScanDown: return EditOutcome::DownPressed;
    default: return EditOutcome::Ignored;
    }
}

EditStep ApplyEditKey(LineEdit& edit, BiosKey key, bool& insertMode) {
    EditStep step;
    // A typable first key replaces the whole initial text; any other first key keeps it for
    // editing.
    if (edit.FirstKey && IsTypable(key)) {
        edit.Buffer = ShortString();
        edit.Position = 1;
        step.FieldCleared = true;
    }
    edit.FirstKey = false;
    // Taken after the first-key rule, so it is 1 once the field was cleared.
    step.PositionBefore = edit.Position;

    if (key.Extended) {
        step.Outcome = ApplyExtendedKey(edit, key.Code, insertMode);
    } else if (IsTypable(key)) {
        step.Outcome = TypeCharacter(edit, key.Code, insertMode);
    } else if (key.Code == KeyBackspace) {
        if (edit.Position > 1) {
            // The step left comes first, so position 5 removes character 4. At position 1 the
            // outcome stays Ignored.
            --edit.Position;
            DeleteBytes(edit.Buffer, edit.Position, 1);
            step.Outcome = EditOutcome::BackspaceDeleted;
        }
    } else if (key.Code == KeyEnter) {
        step.Outcome = EditOutcome::Entered;
    } else if (key.Code == KeyEsc) {
        edit.Buffer = edit.SavedText;
        step.Outcome = EditOutcome::Escaped;
    }
    return step;
}
