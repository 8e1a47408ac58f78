// SPDX-License-Identifier: MIT
#include "toolkit/converter_line_editor.h"

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/video_memory.h"
#include "toolkit/cursor.h"
#include "toolkit/display.h"
#include "toolkit/line_edit_core.h"

// Edits one row of text through the console. Each key goes to ApplyEditKey, which changes the
// LineEdit, and PaintStep then repaints just the cells the returned EditStep calls for. PromptLine
// puts a prompt and a coloured field around this and afterwards redraws the row in the caller's
// attribute.
constexpr TextAttr ColourFieldAttr = MakeAttr(15, 1), MonoFieldAttr = MakeAttr(0, 7);

void ConsoleWriteAt(uint8_t x, uint8_t y, const ShortString& text) {
    ConsoleGotoXY(x, y);
    ConsoleWrite(text);
}

static void WriteSpaces(int count) {
    for (int i = 0; i < count; ++i) ConsoleWriteChar(' ');
}

static uint8_t EndingKey(EditOutcome outcome) {
    switch (outcome) {
    case EditOutcome::Entered: return EndedByEnter;
    case EditOutcome::Escaped: return EndedByEsc;
    case EditOutcome::UpPressed: return EndedByUp;
    case EditOutcome::DownPressed: return EndedByDown;
    default: return 0;
    }
}

// Paints what one key changed; the cursor then stands on the cell of the
// edit position.
static void PaintStep(const LineEdit& edit, const EditStep& step, uint8_t fieldColumn, uint8_t row) {
    // The blanking comes first: the old text is still on the screen, and the overwrite case below
    // paints a single cell.
    if (step.FieldCleared) {
        ConsoleGotoXY(fieldColumn, row);
        WriteSpaces(edit.MaxLen);
    }
    switch (step.Outcome) {
    case EditOutcome::Inserted: ConsoleWriteAt(fieldColumn, row, edit.Buffer); break;
    case EditOutcome::Overwritten:
        // Position may have moved on already, so the cell comes from PositionBefore: field column
        // 10 and position 3 give column 12.
        ConsoleGotoXY(fieldColumn + step.PositionBefore - 1, row);
        ConsoleWriteChar(edit.Buffer[step.PositionBefore]);
        break;
    case EditOutcome::Deleted:
    case EditOutcome::BackspaceDeleted:
        ConsoleWriteAt(fieldColumn, row, edit.Buffer);
        // The text is one character shorter, so a space wipes the cell its old end left behind.
        ConsoleWriteChar(' ');
        break;
    case EditOutcome::Escaped:
        ConsoleWriteAt(fieldColumn, row, edit.SavedText);
        WriteSpaces(edit.MaxLen - edit.SavedText.Length());
        return;
    default: break;
    }
    ConsoleGotoXY(fieldColumn + edit.Position - 1, row);
}

ShortString EditLine(uint8_t x, uint8_t y, int16_t maxLen, const ShortString& initial, uint8_t& lastKey,
                     bool& insertMode) {
    ConsoleGotoXY(x, y);
    // Read back rather than taken from x and y, because the console ignores a position outside its
    // window.
    uint8_t fieldColumn = ConsoleWhereX(), row = ConsoleWhereY();
    uint8_t width = maxLen < 0 ? 0 : maxLen > 255 ? 255 : static_cast<uint8_t>(maxLen);
    LineEdit edit;
    // The cursor starts behind the text, however long it is.
    StartLineEdit(edit, initial, width, initial.Length() < 255 ? initial.Length() + 1 : 255);
    ConsoleWriteAt(fieldColumn, row, initial);
    CursorOn();

    for (;;) {
        EditStep step = ApplyEditKey(edit, ReadKeyExt(), insertMode);
        PaintStep(edit, step, fieldColumn, row);
        lastKey = EndingKey(step.Outcome);
        // Zero means that editing goes on. After Esc, Buffer already holds the saved text again.
        if (lastKey != 0) return edit.Buffer;
    }
}

void PromptLine(uint8_t x, uint8_t y, int16_t width, const ShortString& prompt, ShortString& value,
                uint8_t& lastKey, bool& insertMode) {
    ConsoleGotoXY(x, y);
    // The sum is the field's last column: x 60, a prompt of 10 and a width of 12 give 81, which
    // moves to the next row.
    if (x + prompt.Length() + width - 1 > ScreenColumns) {
        ConsoleWriteLine();
        x = 1;
        y = ConsoleWhereY();
    }
    TextAttr before = ConsoleAttr();
    ConsoleSetForeground(15);
    ConsoleWrite(prompt);
    ConsoleSetAttr(Display().MonoDisplay ? MonoFieldAttr : ColourFieldAttr);
    WriteSpaces(width);
    value = EditLine(static_cast<uint8_t>(x + prompt.Length()), y, width, value, lastKey, insertMode);
    ConsoleSetAttr(before);
    ConsoleWriteAt(x, y, prompt);
    ConsoleWrite(value);
    // An answer longer than the field makes the count negative, and WriteSpaces then writes
    // nothing.
    WriteSpaces(width - value.Length());
}
