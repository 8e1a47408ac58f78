// SPDX-License-Identifier: MIT
// Moving the terminal's cursor in few bytes: a move along the row, CR or
// CR LF where the terminal's output mapping lets them through as they are,
// else the absolute move.
#include "platform/linux/escape_sequences.h"
#include "platform/linux/presenter_state.h"

// A count of 1 is left out of a relative move: it is the default.
static void AppendRelativeMove(uint32_t count, char final) {
    AppendControlSequence(PresenterOutput, &count, count == 1 ? 0 : 1, final);
}

// Whether CR LF takes the cursor from its row to the start of the next
// without scrolling anything: not from the bottom margin nor from the
// terminal's last row.
static bool NewlineMoves() {
    uint16_t row = Presenter.CursorRow;
    uint16_t bottom = Presenter.RegionBottom != 0 ? Presenter.RegionBottom : Presenter.Rows;
    return row != bottom && row < Presenter.Rows && Presenter.ReturnMoves && Presenter.LineFeedPasses;
}

// A move along the row when the cursor's column is known, a carriage return
// first when it is not or the move goes to column 1, a newline first to the
// next row, else the absolute move: each as short as the absolute move or
// shorter.
void MovePresenterCursor(uint16_t row, uint16_t column) {
    uint16_t current = Presenter.CursorColumn;  // 0: not known
    bool sameRow = Presenter.CursorRow == row && row != 0;
    if (sameRow && current == column) return;
    bool byReturn = sameRow && Presenter.ReturnMoves && (current == 0 || column == 1);
    bool byNewline = row == Presenter.CursorRow + 1 && Presenter.CursorRow != 0 && NewlineMoves();
    if (sameRow && current != 0 && !byReturn) {
        if (column > current) AppendRelativeMove(column - current, CursorForwardFinal);
        else AppendRelativeMove(current - column, CursorBackwardFinal);
    } else if (byReturn || byNewline) {
        AppendOutput(PresenterOutput, byReturn ? CarriageReturn : ReturnAndLineFeed);
        if (column > 1) AppendRelativeMove(column - 1, CursorForwardFinal);
    } else {
        // The row alone when the column is 1, the default.
        uint32_t position[2] = {row, column};
        AppendControlSequence(PresenterOutput, position, column == 1 ? 1 : 2, CursorPositionFinal);
    }
    Presenter.CursorRow = row;
    Presenter.CursorColumn = column;
}

uint32_t CursorMoveBytes(uint16_t row, uint16_t column) {
    uint32_t length = PresenterOutput.Length;
    uint16_t fromRow = Presenter.CursorRow, fromColumn = Presenter.CursorColumn;
    MovePresenterCursor(row, column);
    uint32_t bytes = PresenterOutput.Length - length;
    PresenterOutput.Length = length;
    Presenter.CursorRow = fromRow;
    Presenter.CursorColumn = fromColumn;
    return bytes;
}
