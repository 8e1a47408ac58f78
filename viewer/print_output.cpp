// SPDX-License-Identifier: MIT
// The output loop of a print job: page headers and breaks, the pause
// question, Esc, menu entries left out, and the closing line ends.
#include "format/document_text.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "viewer/ask_yes_no.h"
#include "viewer/page_drawing.h"
#include "viewer/print_job.h"
#include "viewer/print_status.h"

constexpr uint8_t PageHeaderLines = 12;  // the header's six lines and six at the page's foot
// With the default 66 lines this brings the paper to the next page's top.
constexpr uint16_t ClosingLines = 60;

enum class SendEnd : uint8_t { Done, Stopped, Lost };

// Reads a waiting key; true for Esc. Other keys are dropped. Asked once at
// the start of every line, so a job stops at the end of the line in which
// Esc was pressed.
static bool EscWaiting() {
    if (!KeyPressed()) return false;
    BiosKey key = ReadKeyExt();
    return key.Code == KeyEsc && !key.Extended;
}

static SendEnd SendRange(ViewerState& state, PrintJob& job) {
    PrintStream& stream = job.Stream;
    uint16_t page = 1, bodyLines = 0;
    bool midLine = false;
    // Page headers, form feeds and the closing line ends are for paper on
    // the printer port alone.
    bool paper = !stream.ToFile && !PrinterMakesPages();
    if (paper) PrintPageHeader(stream, page);

    for (uint16_t i = job.First; i <= job.Last; ++i) {
        // A full page, and the next byte starts a new line.
        if (bodyLines == state.PageLength - PageHeaderLines && !midLine) {
            if (paper) WriteStreamBytes(stream, &FormFeed, 1);
            ++page;
            if (job.Pause) {
                // The page is out on paper before the reader is asked.
                FlushPrintStream(stream);
                if (!AskYesNo(state, "Continue with next page")) return SendEnd::Stopped;
                ShowPrintStatus(PrintingText);
            }
            if (paper) PrintPageHeader(stream, page);
            bodyLines = 0;
        }
        if (!midLine) {
            if (OutputLost(stream)) return SendEnd::Lost;
            if (EscWaiting()) {
                DrawStatusLine(state);
                return SendEnd::Stopped;
            }
        }
        // A menu entry's marker and target digits are left out; style codes
        // between them still go out.
        if (TextByte(state, i) == MenuMarker) {
            for (++i; i <= job.Last && IsStyleCode(TextByte(state, i)); ++i)
                WriteDocumentByte(stream, TextByte(state, i));
            while (i <= job.Last && IsDigit(TextByte(state, i))) ++i;
            if (i > job.Last) break;
        }
        uint8_t byte = TextByte(state, i);
        WriteDocumentByte(stream, byte);
        midLine = byte != LineEnd;
        if (byte == LineEnd) ++bodyLines;
    }
    if (OutputLost(stream)) return SendEnd::Lost;
    if (paper)
        for (; bodyLines < ClosingLines; ++bodyLines) WriteLineEnd(stream);
    return SendEnd::Done;
}

void SendDocument(ViewerState& state, PrintJob& job) {
    SendEnd end = SendRange(state, job);
    bool kept = CloseStream(job.Stream);
    // After Esc or N the reader knows the output is cut short.
    if (end == SendEnd::Stopped) return;
    if (end == SendEnd::Lost || !kept)
        ReportPrintFault(state, job.Stream.ToFile ? OutOfDiskSpaceText : PrinterNotReadyText);
}
