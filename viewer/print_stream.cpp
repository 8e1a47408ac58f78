#include "viewer/print_stream.h"

#include "format/document_text.h"

constexpr uint8_t HeaderNumberWidth = 73;
constexpr uint8_t HeaderEmptyLines = 5;
constexpr uint8_t LongestTranslation = 8;

// How a byte that is not sent as itself goes out. A style row is sent only
// with Epson codes (printer) or style characters (file); without them the
// byte is left out.
struct ByteTranslation {
    uint8_t Code;
    bool Style;
    uint8_t PrinterLength;
    uint8_t Printer[LongestTranslation];
    uint8_t FileLength;
    uint8_t File[LongestTranslation];
};

constexpr ByteTranslation Translations[] = {
    {LineEnd, false, 2, {13, 10}, 2, {13, 10}},
    {Tab, false, 8, {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}, 8, {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}},
    {UnderlineOn, true, 3, {0x1B, 0x2D, 0x01}, 1, {UnderlineOn}},
    {UnderlineOff, true, 3, {0x1B, 0x2D, 0x00}, 1, {UnderlineOff}},
    {BoldOn, true, 2, {0x1B, 0x45}, 1, {BoldOn}},
    {BoldOff, true, 2, {0x1B, 0x46}, 1, {BoldOff}},
    {ItalicsOn, true, 2, {0x1B, 0x34}, 1, {ItalicsOn}},
    {ItalicsOff, true, 2, {0x1B, 0x35}, 1, {ItalicsOff}},
};

bool OpenPrinterStream(PrintStream& stream) {
    stream.ToFile = false;
    return OpenPrinter(stream.Printer);
}

bool CreateFileStream(PrintStream& stream, const ShortString& name) {
    stream.ToFile = true;
    return CreateFile(name, stream.File);
}

void WriteStreamBytes(PrintStream& stream, const uint8_t* bytes, uint32_t count) {
    bool written = stream.ToFile ? WriteBlock(stream.File, bytes, count) == static_cast<int32_t>(count)
                                 : WritePrinter(stream.Printer, bytes, count);
    if (!written) stream.WriteError = true;
}

void WriteLineEnd(PrintStream& stream) { WriteDocumentByte(stream, LineEnd); }

void PrintPageHeader(PrintStream& stream, uint16_t pageNumber) {
    ShortString header = DecimalText(pageNumber, HeaderNumberWidth);
    AppendByte(header, '.');
    WriteStreamBytes(stream, &header.Data[1], header.Length());
    WriteLineEnd(stream);
    for (uint8_t line = 0; line < HeaderEmptyLines; ++line) WriteLineEnd(stream);
}

void WriteDocumentByte(PrintStream& stream, uint8_t byte) {
    for (const ByteTranslation& translation : Translations) {
        if (translation.Code != byte) continue;
        if (translation.Style && !(stream.ToFile ? stream.StyleCodesToFile : stream.EpsonCodes)) return;
        if (stream.ToFile) WriteStreamBytes(stream, translation.File, translation.FileLength);
        else WriteStreamBytes(stream, translation.Printer, translation.PrinterLength);
        return;
    }
    WriteStreamBytes(stream, &byte, 1);
}

bool OutputLost(const PrintStream& stream) { return stream.ToFile ? stream.WriteError : stream.Printer.Broken; }

bool CloseStream(PrintStream& stream) {
    return stream.ToFile ? CloseFile(stream.File) : ClosePrinter(stream.Printer);
}
