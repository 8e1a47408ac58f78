// The console calls only the converter makes. Its text goes to the screen
// like the viewer's, as the CRT unit of the time wrote it: an error line is
// a line like any other.
#include "platform/console.h"

// The start-up has taken Ctrl-C and Ctrl-Break already (start.asm).
void ConsoleBreakCheckOff() {}

void ConsoleBeginErrorLine() {}
void ConsoleEndErrorLine() { ConsoleWriteLine(); }
