// SPDX-License-Identifier: MIT
#include "viewer/print_document.h"

#include "viewer/print_job.h"

void PrintDocument(ViewerState& state) {
    PrintJob job;
    // SendDocument closes the stream, so it must follow a successful AskPrintJob.
    if (AskPrintJob(state, job)) SendDocument(state, job);
}
