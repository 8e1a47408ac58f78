// SPDX-License-Identifier: MIT
// The printer "LPT1" of the web viewer is the browser's print: the job's
// lines are gathered by the glue and shown in the print dialogue at the
// job's end, where the browser lays out its own pages. It is always ready.
#include "platform/printer.h"

#include "platform/web/web_platform.h"

uint8_t PrinterStatus() { return PrinterNotBusy | PrinterSelected; }

bool PrinterMakesPages() { return true; }

bool OpenPrinter(PrinterOutput& printer) {
    printer.Broken = false;
    return true;
}

bool WritePrinter(PrinterOutput& printer, const void* bytes, uint32_t count) {
    if (!printer.Broken && !GluePrintWrite(bytes, count)) printer.Broken = true;
    return !printer.Broken;
}

bool ClosePrinter(PrinterOutput& printer) { return GluePrintEnd() && !printer.Broken; }
