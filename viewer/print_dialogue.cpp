// SPDX-License-Identifier: MIT
// The printing dialogue on row 25: destination, range, printer readiness,
// page length, pause, Epson codes, style characters and the file name.
#include "format/short_string.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "toolkit/viewer_line_editor.h"
#include "viewer/ask_yes_no.h"
#include "viewer/page_drawing.h"
#include "viewer/print_job.h"
#include "viewer/print_status.h"

constexpr uint8_t PageLengthColumn = 24, PageLengthWidth = 5;
constexpr uint8_t FileNameColumn = 15, FileNameWidth = 28;
constexpr uint8_t DefaultPageLength = 66, ShortestPage = 13, LongestPage = 199;
constexpr uint8_t PageLengthCommand[] = {0x1B, 0x43};  // Epson ESC C n: page length in lines
constexpr uint8_t ReadyMask = 0xB8, ReadyBits = 0x90;  // not busy, selected, paper, no error

static bool PrinterReady() { return (PrinterStatus() & ReadyMask) == ReadyBits; }

// Screen only: the lines on rows 2 to 24, through the document's end when it
// ends above row 24.
static void SetScreenRange(const ViewerState& state, PrintJob& job) {
    job.First = state.LineIndex[TopLine(state)];
    job.Last = state.BottomLine > state.LineCount ? state.TextLength : state.LineIndex[state.BottomLine + 1] - 1;
}

// False after Esc. A refused answer comes back in the field: 66 for a text
// that is no number, else the number itself.
static bool AskPageLength(ViewerState& state) {
    ShortString shown = DecimalText(state.PageLength);
    for (;;) {
        ShowQuestion("Printing page length:  ");
        ShortString answer = EditLine(PageLengthColumn, StatusRow, shown, PageLengthWidth, state.SearchAccepted,
                                      state.InsertMode, state.MainAttr);
        if (state.SearchAccepted == 0) return false;
        int32_t value = 0;
        if (!ParseNumber(answer, value, false)) {
            shown = DecimalText(DefaultPageLength);
        } else if (value < ShortestPage || value > LongestPage) {
            shown = DecimalText(value);
        } else {
            state.PageLength = static_cast<uint8_t>(value);
            return true;
        }
    }
}

// A printer that makes its own pages is asked nothing more and gets no
// page-length command.
static bool StartPrinterJob(ViewerState& state, PrintJob& job, bool wholeDocument) {
    if (!PrinterReady()) {
        ReportPrintFault(state, PrinterNotReadyText);
        return false;
    }
    bool paper = !PrinterMakesPages();
    if (paper && wholeDocument) {
        if (!AskPageLength(state)) return false;
        DrawStatusLine(state);
        job.Pause = AskYesNo(state, "Pause after each page");
    }
    if (paper) job.Stream.StyleCodes = AskYesNo(state, "Send standard Epson printer codes");
    ShowPrintStatus(PrintingText);
    // The device was ready a moment ago; a spooler that cannot be started is
    // not ready either.
    if (!OpenPrinterStream(job.Stream)) {
        ReportPrintFault(state, PrinterNotReadyText);
        return false;
    }
    if (paper) {
        WriteStreamBytes(job.Stream, PageLengthCommand, sizeof PageLengthCommand);
        WriteStreamBytes(job.Stream, &state.PageLength, 1);
    }
    return true;
}

// The name is opened as a file name, never handed to a command interpreter.
static bool StartFileJob(ViewerState& state, PrintJob& job) {
    job.Stream.StyleCodes = AskYesNo(state, "Send special style characters to file");
    ShowQuestion("Send to file: ");
    ShortString name = EditLine(FileNameColumn, StatusRow, MakeShortString("OUTFILE"), FileNameWidth,
                                state.SearchAccepted, state.InsertMode, state.MainAttr);
    if (state.SearchAccepted == 0) return false;
    CutTo(name, FileNameWidth);
    DrawStatusLine(state);
    // A device (CON, NUL, a terminal) would take the document as its own
    // output, and a wildcard names no one file: neither is a file to make.
    if (name.Length() == 0 || NameHasWildcard(name) || KindOfEntry(name) == EntryKind::Device) {
        ShowTimedMessage(state, FileNotFoundText);
        return false;
    }
    FileHandle existing;
    if (OpenFile(name, FileAccess::Read, existing)) {
        CloseFile(existing);
        if (!AskYesNo(state, "File already exists.  Overwrite")) return false;
    }
    if (!CreateFileStream(job.Stream, name)) {
        ShowTimedMessage(state, FileNotFoundText);
        return false;
    }
    ShowPrintStatus(SendingToFileText);
    return true;
}

bool AskPrintJob(ViewerState& state, PrintJob& job) {
    bool toFile = false;
    if (state.FileAllowed) {
        ShowQuestion("Send to <P>rinter or <F>ile ? ");
        uint8_t destination = ReadChoice("PF\x1b");
        if (destination == KeyEsc) return false;
        toFile = destination == 'F';
        DrawStatusLine(state);
    }

    ShowQuestion("<S>creen only or <W>hole manuscript ? ");
    uint8_t range = ReadChoice("SW\x1b");
    if (range == KeyEsc) return false;
    if (range == 'W') {
        job.First = state.TextStart;
        job.Last = state.TextLength;
    } else {
        SetScreenRange(state, job);
    }
    DrawStatusLine(state);

    return toFile ? StartFileJob(state, job) : StartPrinterJob(state, job, range == 'W');
}
