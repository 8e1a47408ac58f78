// The output of a print job, the printer or a disk file, and the
// translation of DocumentText bytes for each.
#pragma once
#include <stdint.h>

#include "format/short_string.h"
#include "platform/files.h"
#include "platform/printer.h"

constexpr uint8_t FormFeed = 0x0C;

struct PrintStream {
    bool ToFile = false;
    FileHandle File;
    PrinterOutput Printer;
    bool EpsonCodes = false;        // printer: style codes become Epson commands
    bool StyleCodesToFile = false;  // file: style codes are written as they are
    bool WriteError = false;        // a write did not go through whole; stays set
};

bool OpenPrinterStream(PrintStream& stream);
// Creates the file, or empties it when it exists.
bool CreateFileStream(PrintStream& stream, const ShortString& name);

void WriteStreamBytes(PrintStream& stream, const uint8_t* bytes, uint32_t count);
void WriteLineEnd(PrintStream& stream);  // CR LF

// The page number right-aligned in 73 columns, a full stop, a line end and
// five empty lines.
void PrintPageHeader(PrintStream& stream, uint16_t pageNumber);

// One DocumentText byte, translated for the destination.
void WriteDocumentByte(PrintStream& stream, uint8_t byte);

// Nothing more can reach the output: a write to the file failed, or the
// spooler command stopped reading. Other printer errors go unnoticed, as a
// printer's do.
bool OutputLost(const PrintStream& stream);

// False when the output did not keep the whole job: the file's close failed,
// or the spooler command did not take it.
bool CloseStream(PrintStream& stream);
