// SPDX-License-Identifier: MIT
// The printer: the DOS device LPT1, its status from the BIOS printer service
// (INT 17h AH=02h) for the first parallel port.
#include "platform/printer.h"

#include "platform/dos/dos_files.h"
#include "platform/dos/interrupts.h"

bool PrinterMakesPages() { return false; }

uint8_t PrinterStatus() { return CallPrinter(0x0200, 0).AX >> 8; }

// The handle of the job that is open.
static int16_t Printer = -1;

bool OpenPrinter(PrinterOutput& printer) {
    printer.Broken = false;
    Printer = OpenDosFile(DosCreate, 0, MakeShortString("LPT1"));
    return Printer >= 0;
}

// A failed write (the critical-error handler fails it) loses those bytes
// only: the printer may take the next ones again.
bool WritePrinter(PrinterOutput&, const void* bytes, uint32_t count) {
    return count <= 0xFFFF && WriteDosFile(Printer, bytes, static_cast<uint16_t>(count)) == static_cast<int32_t>(count);
}

bool ClosePrinter(PrinterOutput&) {
    bool closed = CloseDosFile(Printer);
    Printer = -1;
    return closed;
}
