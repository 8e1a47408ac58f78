// SPDX-License-Identifier: MIT
// The output of a print job, the printer or a disk file, and the
// translation of DocumentText bytes for each. Bytes are gathered and go out
// a block at a time, never one write per byte.
#pragma once
#include <stdint.h>

#include "format/short_string.h"
#include "platform/files.h"
#include "platform/printer.h"

constexpr uint8_t FormFeed = 0x0C;
constexpr uint16_t PrintBlockSize = 512;

struct PrintStream {
    bool ToFile = false;
    FileHandle File;
    PrinterOutput Printer;
    bool StyleCodes = false;        // style codes go out: Epson commands to the printer, themselves to a file
    bool WriteError = false;        // a write did not go through whole; stays set
    uint16_t PendingLength = 0;
    uint8_t Pending[PrintBlockSize];  // gathered for the next write
};

bool OpenPrinterStream(PrintStream& stream);
// Creates the file, or empties it when it exists.
bool CreateFileStream(PrintStream& stream, const ShortString& name);

void WriteStreamBytes(PrintStream& stream, const uint8_t* bytes, uint32_t count);
// Sends what is gathered: before the job waits for the reader, and at its end.
void FlushPrintStream(PrintStream& stream);
void WriteLineEnd(PrintStream& stream);  // CR LF

// The page number right-aligned in 73 columns, a full stop, a line end and
// five empty lines.
void PrintPageHeader(PrintStream& stream, uint16_t pageNumber);

// One DocumentText byte, translated for the destination.
void WriteDocumentByte(PrintStream& stream, uint8_t byte);

// Nothing more can reach the output: a write to the file failed, or the
// printer stopped taking bytes. Other printer errors go unnoticed, as a
// printer's do. Known once the bytes have been sent.
bool OutputLost(const PrintStream& stream);

// Sends what is gathered and closes the output. False when the output did
// not keep the whole job: a write or the file's close failed, or the printer
// did not take it.
bool CloseStream(PrintStream& stream);
