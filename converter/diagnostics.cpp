// SPDX-License-Identifier: MIT
#include "converter/diagnostics.h"

#include "converter/messages.h"
#include "format/document_text.h"
#include "platform/console.h"
#include "platform/system_text.h"

// A file name and a text of 255 bytes each, each text byte up to three in
// the system's form, and the place and kind between them.
constexpr uint16_t ReportRoom = 255 + 32 + 255 * 3;

// One report is gathered whole here, so the console gets it in a single call. Line, column and
// kind take at most 23 bytes, as in ":65535:65535: warning: ", within the 32 that ReportRoom
// allows.
struct ReportLine {
    uint8_t Bytes[ReportRoom];
    uint16_t Length = 0;
};

// Bytes beyond ReportRoom are dropped without notice, so Length never passes the array.
static void Append(ReportLine& line, const uint8_t* bytes, uint16_t count) {
    for (uint16_t i = 0; i < count && line.Length < ReportRoom; ++i) line.Bytes[line.Length++] = bytes[i];
}

static void Append(ReportLine& line, const ShortString& text) { Append(line, text.Data + 1, text.Length()); }

static void Append(ReportLine& line, const char* text) { Append(line, MakeShortString(text)); }

void StartDiagnostics(Diagnostics& diagnostics, const ShortString& file) {
    diagnostics.File = file;
    diagnostics.Errors = diagnostics.Warnings = 0;
}

void ReportDiagnostic(Diagnostics& diagnostics, DiagnosticKind kind, uint16_t line, uint16_t column,
                      const ShortString& text) {
    ReportLine report;
    Append(report, ShownName(diagnostics.File));
    if (line != 0) {
        Append(report, ":");
        Append(report, DecimalText(line));
        if (column != 0) {
            Append(report, ":");
            Append(report, DecimalText(column));
        }
    }
    Append(report, kind == DiagnosticKind::Error ? ": error: " : ": warning: ");
    // The counter is wider than a byte, since a uint8_t could not pass a length of 255 and the
    // loop would not end.
    for (unsigned i = 1; i <= text.Length(); ++i) {
        uint8_t character[3];
        Append(report, character, SystemCharacter(text[static_cast<uint8_t>(i)], character));
    }
    ConsoleWriteReportLine(report.Bytes, report.Length);
    if (kind == DiagnosticKind::Error) ++diagnostics.Errors;
    else ++diagnostics.Warnings;
}

void AppendShownLabel(ShortString& text, const ShortString& label) {
    for (unsigned i = 1; i <= label.Length(); ++i) {
        uint8_t byte = label[static_cast<uint8_t>(i)];
        if (IsStyleCode(byte)) continue;
        // A TAB has to become a space before the test for control bytes, which would turn it into
        // '?'.
        if (byte == Tab) byte = ' ';
        AppendByte(text, byte < 32 || byte == 127 ? '?' : byte);
    }
}

// Adds up the columns of the bytes before position, then one more. In "a", TAB, "b", position 3
// starts from column count 1, which the TAB raises to (1 / 8 + 1) * 8 = 8, so the result is 9. A
// position past the end gives the column after the last byte.
uint16_t EditorColumn(const ShortString& line, uint16_t position) {
    uint16_t column = 0;
    for (uint16_t i = 1; i < position && i <= line.Length(); ++i)
        column = line[static_cast<uint8_t>(i)] == Tab ? static_cast<uint16_t>((column / TabWidth + 1) * TabWidth)
                                                      : static_cast<uint16_t>(column + 1);
    return static_cast<uint16_t>(column + 1);
}
