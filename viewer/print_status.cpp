// SPDX-License-Identifier: MIT
#include "viewer/print_status.h"

#include "platform/console.h"
#include "viewer/ask_yes_no.h"
#include "viewer/page_drawing.h"

// Refused file names bypass this and show their message without the bell.
void ReportPrintFault(ViewerState& state, const char* message) {
    ConsoleBell();
    ShowTimedMessage(state, message);
}

// Called again after each pause question to restore the printing text.
void ShowPrintStatus(const char* text) {
    ShowQuestion(text);
    ConsoleSyncBeforeWait();
}
