// SPDX-License-Identifier: MIT
// Every escape sequence the platform sends to a terminal, named once.
#pragma once
#include <stdint.h>

#include "platform/linux/output_buffer.h"

// Whole sequences.
constexpr char AlternateScreenOn[] = "\x1b[?1049h";
constexpr char AlternateScreenOff[] = "\x1b[?1049l";
// With autowrap off a character in the last column never scrolls the screen.
constexpr char AutowrapOff[] = "\x1b[?7l";
constexpr char AutowrapOn[] = "\x1b[?7h";
constexpr char BracketedPasteOn[] = "\x1b[?2004h";
constexpr char BracketedPasteOff[] = "\x1b[?2004l";
// While the alternate screen is shown the mouse wheel sends Up and Down keys;
// no mouse reporting, so the mouse still selects text.
constexpr char AlternateScrollOn[] = "\x1b[?1007h";
// xterm: Meta (1036) and Alt (1039) send ESC before the key instead of
// setting its eighth bit, so that Alt-1 arrives as ESC 1.
constexpr char MetaSendsEscapeOn[] = "\x1b[?1036h\x1b[?1039h";
// xterm's XTSAVE and XTRESTORE of those three, whose settings are the
// user's own: saved before they are set, and given back as they were
// instead of being switched off.
constexpr char UserModesSave[] = "\x1b[?1007;1036;1039s";
constexpr char UserModesRestore[] = "\x1b[?1007;1036;1039r";
constexpr char CursorShow[] = "\x1b[?25h";
constexpr char CursorHide[] = "\x1b[?25l";
constexpr char AttributesReset[] = "\x1b[0m";
constexpr char ScreenErase[] = "\x1b[2J";
// Margins back to the whole screen; the cursor goes to the top left.
constexpr char ScrollRegionReset[] = "\x1b[r";
// Index and Reverse Index: the cursor a row down or up; at the bottom margin
// the first scrolls the region up, at the top margin the second scrolls it down.
constexpr char CursorDownScrolling[] = "\x1b" "D";
constexpr char CursorUpScrolling[] = "\x1b" "M";
// At the cursor's row: a blank row in, the rows below moving down; the row
// out, the rows below moving up.
constexpr char LineInsert[] = "\x1b[L";
constexpr char LineDelete[] = "\x1b[M";
constexpr char BellSignal[] = "\a";
// Device status report: the terminal answers ESC [ 0 n (or 3 n) behind every
// byte it has sent before.
constexpr char StatusReportQuery[] = "\x1b[5n";
// Erases from the cursor to the end of its row, in the current background.
constexpr char LineEraseToEnd[] = "\x1b[K";
// The cursor to column 1 (CR), and to column 1 of the next row (CR LF).
constexpr char CarriageReturn[] = "\r";
constexpr char ReturnAndLineFeed[] = "\r\n";
// The window title: saved on the terminal's title stack, set, and taken back
// from the stack (where the terminal keeps one).
constexpr char WindowTitlePush[] = "\x1b[22;0t";
constexpr char WindowTitleStart[] = "\x1b]2;";
constexpr char WindowTitleEnd[] = "\a";
constexpr char WindowTitlePop[] = "\x1b[23;0t";

// Sequences joined into one text at compile time, for what goes out as a
// whole: no buffer to fill at run time, and safe to write from a signal handler.
template <unsigned Size>
struct JoinedSequences {
    char Text[Size] = {};
    static constexpr unsigned Length = Size - 1;
};

template <unsigned... Sizes>
constexpr JoinedSequences<(Sizes + ... + 1) - sizeof...(Sizes)> JoinSequences(const char (&... parts)[Sizes]) {
    JoinedSequences<(Sizes + ... + 1) - sizeof...(Sizes)> joined;
    unsigned length = 0;
    auto append = [&](const char* part) {
        while (*part != '\0') joined.Text[length++] = *part++;
    };
    (append(parts), ...);
    return joined;
}

// Writes a joined text whole; safe in a signal handler.
template <unsigned Size>
bool WriteSequences(int descriptor, const JoinedSequences<Size>& text) {
    return WriteFully(descriptor, reinterpret_cast<const uint8_t*>(text.Text), text.Length);
}

// Sequences with parameters: CSI, the numbers separated by ';', the final byte.
constexpr char ControlSequenceIntroducer[] = "\x1b[";
constexpr char ParameterSeparator = ';';
constexpr char CursorPositionFinal = 'H';     // CUP row;column
constexpr char CursorUpFinal = 'A';           // CUU count
constexpr char CursorDownFinal = 'B';         // CUD count
constexpr char CursorForwardFinal = 'C';      // CUF count
constexpr char CursorBackwardFinal = 'D';     // CUB count
constexpr char EraseCharactersFinal = 'X';    // ECH count, in the current background
constexpr char ScrollRegionFinal = 'r';       // DECSTBM top;bottom
constexpr char GraphicRenditionFinal = 'm';   // SGR parameters

// SGR parameters.
constexpr uint8_t SgrReset = 0;
constexpr uint8_t SgrBlink = 5;
constexpr uint8_t SgrBlinkOff = 25;
constexpr uint8_t SgrForeground = 30;          // + ANSI colour 0-7
constexpr uint8_t SgrBackground = 40;
constexpr uint8_t SgrBrightForeground = 90;
constexpr uint8_t SgrBrightBackground = 100;
constexpr uint8_t SgrExtendedForeground = 38;  // followed by 2;red;green;blue
constexpr uint8_t SgrExtendedBackground = 48;
constexpr uint8_t SgrRgbSelector = 2;
