// The printer "LPT1": the device, file or spooler command that
// CORVANE_PRINTER names, and its BIOS status byte.
//
// CORVANE_PRINTER holds a path (/dev/lp0 when it is unset or empty), or
// "|command": the job's bytes are piped into the command, run as
// /bin/sh -c command in a session of its own, with its output and errors
// sent to /dev/null so that it never writes on the viewer's screen.
#pragma once
#include <stdint.h>

// The status bits of the BIOS printer service (INT 17h, function 02h).
constexpr uint8_t PrinterNotBusy = 0x80, PrinterAcknowledge = 0x40, PrinterPaperOut = 0x20;
constexpr uint8_t PrinterSelected = 0x10, PrinterIoError = 0x08, PrinterTimeOut = 0x01;

// The status byte of the first parallel port in the BIOS bit layout. A
// parallel-port device answers through the Linux printer driver; a plain
// file gives 90h when it can be opened for writing, a command 90h when its
// program (its first word) is found along PATH or as a path; anything else
// gives an I/O error.
uint8_t PrinterStatus();

// The BIOS status byte for a parallel port's status register as the Linux
// printer driver reads it (LPGETSTATUS), whose acknowledge and error lines
// are active low.
uint8_t PrinterStatusFromPort(int portStatus);

struct PrinterOutput {
    int Descriptor = -1;
    int32_t Child = -1;   // the spooler command's process, or -1
    bool Broken = false;  // the command has stopped reading: nothing more can reach it
};

// A plain file is written at its end, so that it collects job after job as
// paper would.
bool OpenPrinter(PrinterOutput& printer);
// False when the bytes did not all go out. Once the command has stopped
// reading, nothing more is tried.
bool WritePrinter(PrinterOutput& printer, const void* bytes, uint32_t count);
// Closes the output and waits for the command to end; false when the command
// did not take the whole job (it stopped reading, or ended with a failure).
bool ClosePrinter(PrinterOutput& printer);
