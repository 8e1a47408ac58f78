// SPDX-License-Identifier: MIT
#include "converter/document_errors.h"

#include "converter/messages.h"
#include "platform/console.h"
#include "platform/system_text.h"

// The label, in the PC character set, as the console's text.
static void WriteLabel(const ShortString& label) {
    // Cleaning comes before conversion: AppendShownLabel tests single bytes of the PC character
    // set, while a converted character can take up to three bytes.
    ShortString shown, text;
    AppendShownLabel(shown, label);
    for (unsigned i = 1; i <= shown.Length(); ++i) {
        uint8_t character[3];
        uint8_t count = SystemCharacter(shown[static_cast<uint8_t>(i)], character);
        for (uint8_t j = 0; j < count; ++j) AppendByte(text, character[j]);
    }
    ConsoleWrite(text);
}

// The label goes into the console message only, so report has to carry it in its own text where it
// matters. With --check that message is left out, but the diagnostic is still written and counted,
// so the file has errors in either mode.
void ReportDocumentError(ConverterState& state, uint16_t line, uint16_t column, const char* consoleHead,
                         const ShortString& label, const ShortString& report) {
    if (!state.Command.Check) {
        StartErrorLine();
        ConsoleWrite(consoleHead);
        ConsoleWrite(", line ");
        ConsoleWriteNumber(line);
        WriteNamed(" of ", state.SourcePath);
        if (label.Length() > 0) {
            ConsoleWrite(": ");
            WriteLabel(label);
        }
        ConsoleEndErrorLine();
    }
    ReportDiagnostic(state.Reports, DiagnosticKind::Error, line, column, report);
}
