// SPDX-License-Identifier: MIT
// The printer "LPT1" and its BIOS status byte.
#pragma once
#include <stdint.h>

// The status bits of the BIOS printer service (INT 17h, function 02h).
constexpr uint8_t PrinterNotBusy = 0x80, PrinterAcknowledge = 0x40, PrinterPaperOut = 0x20;
constexpr uint8_t PrinterSelected = 0x10, PrinterIoError = 0x08, PrinterTimeOut = 0x01;

// The status byte of the first parallel port in the BIOS bit layout.
uint8_t PrinterStatus();

// Whether the printer lays out its own pages, as a browser's print does:
// then a job sends the document's lines alone, without the page length,
// page headers, form feeds and printer codes that paper on LPT1 needs.
bool PrinterMakesPages();

// One job's output. The printer is one device, so only one job is open at a time.
struct PrinterOutput {
    bool Broken = false;  // the printer has stopped taking bytes: nothing more can reach it
};

bool OpenPrinter(PrinterOutput& printer);
// False when the bytes did not all go out. Once the printer has stopped
// taking bytes, nothing more is tried.
bool WritePrinter(PrinterOutput& printer, const void* bytes, uint32_t count);
// Ends the job; false when the printer did not take the whole of it.
bool ClosePrinter(PrinterOutput& printer);
