// SPDX-License-Identifier: MIT
// Row 25: the key-help line, the position indicator and timed messages.
#include "platform/console.h"
#include "toolkit/display.h"
#include "viewer/page_drawing.h"

// Columns 1 to 79; the indicator covers 1 to 7 and 76 to 80 of it.
constexpr char KeyHelpText[] =
    "                 <F>ind, <R>epeat, F1: Help, \x18/\x19,PgUp/Dn,Hm/End, Esc: quit L:  ";
static_assert(sizeof(KeyHelpText) - 1 == 79);
constexpr char PrintLabel[] = "<P>rint, ";
constexpr uint8_t PrintLabelColumn = 9;
constexpr uint8_t LineNumberColumn = 76, LineNumberWidth = 4;
static_assert(MaxLines + PageRows < 10000, "the bottom line's number fits its four columns");

void DrawStatusLine(ViewerState& state) {
    WriteAt(1, StatusRow, state.TitleAttr, MakeShortString(KeyHelpText));
    if (state.PrintAllowed || state.FileAllowed)
        WriteAt(PrintLabelColumn, StatusRow, state.TitleAttr, MakeShortString(PrintLabel));
}

void DrawPositionIndicator(ViewerState& state) {
    TextAttr saved = ConsoleAttr();
    ConsoleSetAttr(state.TitleAttr);
    WriteAt(1, StatusRow, state.TitleAttr, MakeShortString(state.BottomLine < state.LineCount ? " More.." : " End   "));
    // The number goes through the console, in its current (title) attribute.
    // BottomLine stays below 10000 (at most MaxLines lines and a page past
    // the end), so it never reaches column 80 and the console never scrolls.
    ConsoleGotoXY(LineNumberColumn, StatusRow);
    ConsoleWriteNumber(state.BottomLine, LineNumberWidth);
    WriteAt(LastColumn, StatusRow, state.TitleAttr, MakeShortString(" "));
    ConsoleSetAttr(saved);
}

void ShowTimedMessage(ViewerState& state, const ShortString& text) {
    ShortString shown = text;
    AppendByte(shown, ' ');
    WriteAt(1, StatusRow, TimedMessageAttr, shown);
    ConsoleDelay(TimedMessageMilliseconds);
    DrawStatusLine(state);
}

void ShowTimedMessage(ViewerState& state, const char* text) { ShowTimedMessage(state, MakeShortString(text)); }
