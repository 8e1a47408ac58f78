// SPDX-License-Identifier: MIT
#include "toolkit/viewer_line_editor.h"

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/video_memory.h"
#include "toolkit/cursor.h"
#include "toolkit/display.h"
#include "toolkit/line_edit_core.h"

// Edits one row by painting the whole field anew with WriteAt, while the console supplies the
// cursor. EditLine paints the initial text, then feeds keys to ApplyEditKey until Enter or Esc; Up
// and Down do not end it.
constexpr TextAttr FieldAttr = MakeAttr(15, 1);

// The whole field: the first maxLen characters of the text, then spaces up to
// maxLen cells, never past the end of the row.
static void PaintField(const LineEdit& edit, uint8_t fieldColumn, uint8_t row) {
    uint8_t width = edit.MaxLen;
    // From column 7 there are 74 cells up to column 80, so a wider field is cut to 74.
    if (width > ScreenColumns - fieldColumn + 1) width = ScreenColumns - fieldColumn + 1;
    ShortString field = FillString(' ', width);
    for (uint8_t i = 1; i <= width && i <= edit.Buffer.Length(); ++i) field[i] = edit.Buffer[i];
    WriteAt(fieldColumn, row, FieldAttr, field);
}

static bool ChangesField(const EditStep& step) {
    switch (step.Outcome) {
    case EditOutcome::Inserted:
    case EditOutcome::Overwritten:
    case EditOutcome::Deleted:
    case EditOutcome::BackspaceDeleted:
    case EditOutcome::Moved: return true;
    // In a field of no width the first key can clear the text and still be ignored, which changes
    // the field too.
    default: return step.FieldCleared;
    }
}

ShortString EditLine(uint8_t x, uint8_t y, const ShortString& initial, uint8_t maxLen, uint16_t& accepted,
                     bool& insertMode, TextAttr mainAttr) {
    ConsoleSetAttr(FieldAttr);
    CursorOn();
    MoveCursor(x, y);
    uint8_t fieldColumn = CursorColumn();
    uint8_t row = CursorRow();

    LineEdit edit;
    // A text of 5 in a field of 28 starts at position 6; one that fills the field starts on its
    // last cell.
    StartLineEdit(edit, initial, maxLen, initial.Length() < maxLen ? initial.Length() + 1 : maxLen);
    PaintField(edit, fieldColumn, row);
    MoveCursor(fieldColumn + edit.Position - 1, row);

    EditStep step;
    do {
        step = ApplyEditKey(edit, ReadKeyExt(), insertMode);
        // Esc brings back the saved text in Buffer without a repaint, so the row shows the edited
        // text until the caller draws over it.
        if (ChangesField(step)) {
            PaintField(edit, fieldColumn, row);
            MoveCursor(fieldColumn + edit.Position - 1, row);
        }
    } while (step.Outcome != EditOutcome::Entered && step.Outcome != EditOutcome::Escaped);

    accepted = step.Outcome == EditOutcome::Entered ? 1 : 0;
    CursorOff();
    ConsoleSetAttr(mainAttr);
    return edit.Buffer;
}
