// SPDX-License-Identifier: MIT
#include "viewer/print_stream.h"

#include "format/document_text.h"
#include "viewer/reader_text.h"

constexpr uint8_t HeaderNumberWidth = 73;
constexpr uint8_t HeaderEmptyLines = 5;
constexpr uint8_t LineEndBytes[] = {13, 10};
constexpr uint8_t TabSpaces[TabWidth] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

// The Epson command that stands for each style code on the printer. A style
// code goes out only when the job sends style codes (to a file it is written
// as itself); otherwise it is left out.
struct EpsonCommand {
    uint8_t Code;
    uint8_t Length;
    uint8_t Bytes[3];
};

constexpr EpsonCommand EpsonCommands[] = {
    {UnderlineOn, 3, {0x1B, 0x2D, 0x01}}, {UnderlineOff, 3, {0x1B, 0x2D, 0x00}},
    {BoldOn, 2, {0x1B, 0x45}},            {BoldOff, 2, {0x1B, 0x46}},
    {ItalicsOn, 2, {0x1B, 0x34}},         {ItalicsOff, 2, {0x1B, 0x35}},
};

bool OpenPrinterStream(PrintStream& stream) {
    stream.ToFile = false;
    return OpenPrinter(stream.Printer);
}

bool CreateFileStream(PrintStream& stream, const ShortString& name) {
    stream.ToFile = true;
    return CreateFile(name, stream.File);
}

void FlushPrintStream(PrintStream& stream) {
    uint16_t count = stream.PendingLength;
    if (count == 0) return;
    stream.PendingLength = 0;
    bool written = stream.ToFile ? WriteBlock(stream.File, stream.Pending, count) == count
                                 : WritePrinter(stream.Printer, stream.Pending, count);
    if (!written) stream.WriteError = true;
}

void WriteStreamBytes(PrintStream& stream, const uint8_t* bytes, uint32_t count) {
    for (; count > 0; --count) {
        if (stream.PendingLength == PrintBlockSize) FlushPrintStream(stream);
        stream.Pending[stream.PendingLength++] = *bytes++;
    }
}

void WriteLineEnd(PrintStream& stream) { WriteDocumentByte(stream, LineEnd); }

void PrintPageHeader(PrintStream& stream, uint16_t pageNumber) {
    ShortString header = DecimalText(pageNumber, HeaderNumberWidth);
    AppendByte(header, '.');
    WriteStreamBytes(stream, &header.Data[1], header.Length());
    // The header line's end, then the empty lines.
    for (uint8_t line = 0; line <= HeaderEmptyLines; ++line) WriteLineEnd(stream);
}

// A file gets the text a reader's system reads (reader_text.h), its style
// codes as they are when asked for; the printer gets the PC's bytes and CR LF.
void WriteDocumentByte(PrintStream& stream, uint8_t byte) {
    for (const EpsonCommand& command : EpsonCommands) {
        if (command.Code != byte) continue;
        if (!stream.StyleCodes) return;
        if (stream.ToFile) WriteStreamBytes(stream, &byte, 1);
        else WriteStreamBytes(stream, command.Bytes, command.Length);
        return;
    }
    if (stream.ToFile) {
        uint8_t text[ReaderTextRoom];
        return WriteStreamBytes(stream, text, ReaderText(byte, text));
    }
    if (byte == LineEnd) return WriteStreamBytes(stream, LineEndBytes, sizeof LineEndBytes);
    if (byte == Tab) return WriteStreamBytes(stream, TabSpaces, TabWidth);
    WriteStreamBytes(stream, &byte, 1);
}

bool OutputLost(const PrintStream& stream) { return stream.ToFile ? stream.WriteError : stream.Printer.Broken; }

bool CloseStream(PrintStream& stream) {
    FlushPrintStream(stream);
    bool closed = stream.ToFile ? CloseFile(stream.File) : ClosePrinter(stream.Printer);
    return closed && !OutputLost(stream);
}
