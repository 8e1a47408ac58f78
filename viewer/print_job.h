// SPDX-License-Identifier: MIT
// One print job: what the dialogue settles and the output loop uses.
#pragma once
#include <stdint.h>

#include "viewer/print_stream.h"
#include "viewer/viewer_state.h"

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

