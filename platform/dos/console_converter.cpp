// SPDX-License-Identifier: MIT
// The console calls only the converter makes. Its text goes to the screen
// like the viewer's, as the CRT unit of the time wrote it: an error line and
// a report are lines like any other.
#include "platform/console.h"

// The start-up has taken Ctrl-C and Ctrl-Break already (start.asm).
void ConsoleBreakCheckOff() {}

void ConsoleBeginErrorLine() {}
void ConsoleEndErrorLine() { ConsoleWriteLine(); }

// DOS keeps standard error on the screen, so a report is a line of the
// screen like the others, on a line of its own.
void ConsoleWriteReportLine(const uint8_t* text, uint16_t length) {
    if (ConsoleWhereX() != 1) ConsoleWriteLine();
    for (uint16_t i = 0; i < length; ++i) ConsoleWriteChar(text[i]);
    ConsoleWriteLine();
}
