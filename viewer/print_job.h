// One print job: what the dialogue settles and the output loop uses.
#pragma once
#include <stdint.h>

#include "viewer/print_stream.h"
#include "viewer/viewer_state.h"

constexpr char PrintingText[] = "  PRINTING (press Esc to cancel)  ";
constexpr char SendingToFileText[] = "  SENDING TO FILE ";
constexpr char PrinterNotReadyText[] = "   PRINTER NOT READY   ";
constexpr char FileNotFoundText[] = "File not found";
constexpr char OutOfDiskSpaceText[] = "Out of disk space";

struct PrintJob {
    uint16_t First = 1;  // the DocumentText positions to send, inclusive
    uint16_t Last = 0;
    bool Pause = false;  // ask "Continue with next page" at every page break
    PrintStream Stream;
};

// The dialogue, up to an open output (the printer has had its page-length
// command); false when the job ends before any output.
bool AskPrintJob(ViewerState& state, PrintJob& job);

// The output loop; closes the output.
void SendDocument(ViewerState& state, PrintJob& job);

// The bell, then the timed message.
void ReportPrintFault(ViewerState& state, const char* message);

// Shows a status text on row 25 and puts the screen on the terminal, since
// the output may keep the viewer busy for a while without waiting for a key.
void ShowPrintStatus(const char* text);
