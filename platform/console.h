// SPDX-License-Identifier: MIT
// The CRT-style console: current attribute, window, cursor, text output,
// line insert and delete, bell and delay. The viewer's console writes into
// video memory; the converter's may show its text in a way of its own, such
// as a stream that stays readable after the run. What reads the same in every
// console is inline here. Positions are (column, row) from 1, relative to the
// window; both programs keep the window at the whole screen except while the
// viewer scrolls its page area.
#pragma once
#include <stdint.h>

#include "format/short_string.h"
#include "format/text_attr.h"
#include "platform/video_memory.h"

// A console's text window, in screen positions, and the two rules every
// console keeps: a window that leaves the screen or is empty is not taken,
// and a position (relative to the window) outside it is ignored.
struct ConsoleWindow {
    uint8_t Left = 1, Top = 1, Right = ScreenColumns, Bottom = ScreenRows;

    static bool Fits(uint8_t left, uint8_t top, uint8_t right, uint8_t bottom) {
        return left >= 1 && top >= 1 && right <= ScreenColumns && bottom <= ScreenRows && left <= right && top <= bottom;
    }
    bool Holds(uint8_t column, uint8_t row) const {
        return column >= 1 && row >= 1 && column <= Right - Left + 1 && row <= Bottom - Top + 1;
    }
};

// Mode 3: clears the screen, resets the window to the whole screen and the
// attribute to the start-up value.
void ConsoleSetTextMode();

TextAttr ConsoleAttr();
void ConsoleSetAttr(TextAttr attr);
// Sets only the foreground bits 0-3 and keeps bits 4-6 of the background;
// bit 7 is cleared, as the CRT's foreground call does.
inline void ConsoleSetForeground(uint8_t colour) { ConsoleSetAttr((ConsoleAttr() & 0x70) | (colour & 0x0F)); }

void ConsoleSetWindow(uint8_t left, uint8_t top, uint8_t right, uint8_t bottom);
// A position outside the window is ignored.
void ConsoleGotoXY(uint8_t column, uint8_t row);
uint8_t ConsoleWhereX();
uint8_t ConsoleWhereY();

// Text at the cursor in the current attribute. CR, LF, BS and BEL act as
// controls; the window scrolls when the cursor passes its bottom row.
void ConsoleWrite(const ShortString& text);
void ConsoleWrite(const char* text);
void ConsoleWriteChar(uint8_t character);
inline void ConsoleWriteNumber(int32_t value, uint8_t width = 0) { ConsoleWrite(DecimalText(value, width)); }
// A line end (CR LF).
inline void ConsoleWriteLine() {
    ConsoleWriteChar(13);
    ConsoleWriteChar(10);
}

void ConsoleClearScreen();   // the window, in the current attribute; cursor to 1,1
void ConsoleInsertLine();    // at the cursor row, in the window
void ConsoleDeleteLine();    // at the cursor row, in the window
void ConsoleBell();
void ConsoleDelay(uint16_t milliseconds);

// The text written between these two calls is a line that reports an
// error. It shows as any other text; where a console's text is a log that
// scripts read, the error lines are kept apart from the rest (the
// converter's console sends them to standard error when its output goes to
// a file or a pipe). The end writes the line end. Only the converter writes
// error lines.
void ConsoleBeginErrorLine();
void ConsoleEndErrorLine();

// A line that reports on a document in the form editors read
// ("FILE:LINE: warning: TEXT"), in the system's own text form: written whole
// on a line of its own, never cut into screen rows, on standard error where
// the system keeps one apart from the screen. A line begun on the console is
// ended first.
void ConsoleWriteReportLine(const uint8_t* text, uint16_t length);

// Ctrl-C and Ctrl-Break no longer end the program halfway, on DOS. Where an
// interrupt is the ordinary way to stop a program (Linux), it still ends it,
// cleanly: nothing half-written stays and the terminal is put back.
void ConsoleBreakCheckOff();

// Called before the program blocks: whatever the console has written, and
// the cursor, are brought onto the screen.
void ConsoleSyncBeforeWait();

