#include "viewer/print_document.h"

#include "platform/console.h"
#include "viewer/ask_yes_no.h"
#include "viewer/page_drawing.h"
#include "viewer/print_job.h"

void PrintDocument(ViewerState& state) {
    PrintJob job;
    if (AskPrintJob(state, job)) SendDocument(state, job);
}

void ReportPrintFault(ViewerState& state, const char* message) {
    ConsoleBell();
    ShowTimedMessage(state, message);
}

void ShowPrintStatus(const char* text) {
    ShowQuestion(text);
    ConsoleSyncBeforeWait();
}
