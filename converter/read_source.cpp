// SPDX-License-Identifier: MIT
#include "converter/read_source.h"

#include "converter/character_names.h"
#include "converter/diagnostics.h"
#include "converter/file_failures.h"
#include "converter/messages.h"
#include "converter/stop_converter.h"
#include "converter/viewer_image.h"
#include "converter/working_memory.h"
#include "platform/console.h"
#include "platform/transcode.h"

// Why a source could not be opened as a text, as its message says it. A
// name that cannot be read for a reason of its own (a device, a directory)
// is named for it: "not found" would send the author looking for a file
// that is there.
void ReportUnopenedSource(ConverterState& state) {
    switch (KindOfEntry(state.SourcePath)) {
    case EntryKind::Missing: FileError(state, "File ", state.SourcePath, " not found."); break;
    case EntryKind::Device: SkipFile(state, ": it names a device, not a file"); break;
    case EntryKind::Directory: SkipFile(state, ": it is a directory"); break;
    case EntryKind::File: FileError(state, "Cannot open ", state.SourcePath); break;
    }
}

// One open serves the size check and the reading, so the size checked is
// the size of the file read. It comes from the file as stored: a UTF-8 text
// that shrinks when transcoded is still held to the limit.
static TextFile* OpenSource(ConverterState& state) {
    // Reading is all the converter does with the file, so a read-only file is taken too.
    TextFile* text = OpenTextFile(state.SourcePath);
    if (text == nullptr) {
        ReportUnopenedSource(state);
        return nullptr;
    }
    if (IsViewerImage(state, state.SourcePath)) {
        CloseTextFile(text);
        SkipFile(state, ": it is a viewer already, not a text");
        return nullptr;
    }
    int64_t size = TextFileSize(text);
    if (size <= static_cast<int64_t>(MaxSourceSize)) return text;
    CloseTextFile(text);
    ReportSourceTooLarge(state, "Text file too large.  Max size before compression: ", "text file too large: ", size,
                         MaxSourceSize);
    return nullptr;
}

void ReportSourceTooLarge(ConverterState& state, const char* consoleHead, const char* reportHead, int64_t size,
                          uint32_t limit) {
    StartErrorLine();
    ConsoleWrite(consoleHead);
    ConsoleWriteNumber(limit);
    ConsoleWrite(" bytes.");
    EndFileError(state);
    ShortString report = MakeShortString(reportHead);
    AppendText(report, DecimalText(static_cast<int32_t>(size > INT32_MAX ? INT32_MAX : size)));
    AppendText(report, " bytes, at most ");
    AppendText(report, DecimalText(static_cast<int32_t>(limit)));
    ReportDiagnostic(state.Reports, DiagnosticKind::Error, 0, 0, report);
}

// A read that fails skips the file; false then.
static bool StopReading(ConverterState& state, TextFile* text) {
    CloseTextFile(text);
    FileError(state, "Error reading from ", state.SourcePath);
    return false;
}

// A first pass over the lines decides, for the whole file, whether it is
// UTF-8; it ends where the decision is made. False when a read failed.
static bool CheckSourceEncoding(TextFile* text, SourceEncoding& encoding) {
    RawLine raw;
    bool decided = false;
    while (!decided && !TextFileAtEnd(text)) {
        if (!ReadTextLine(text, raw)) return false;
        decided = NoteSourceLine(encoding, raw);
    }
    return RestartTextFile(text);
}

static ShortString CodePointText(uint32_t codePoint) {
    constexpr char Digits[] = "0123456789ABCDEF";
    ShortString text = MakeShortString("U+");
    // At least four digits, as U+2192 and U+1F600 are written.
    int shift = codePoint > 0xFFFFF ? 20 : codePoint > 0xFFFF ? 16 : 12;
    for (; shift >= 0; shift -= 4) AppendByte(text, static_cast<uint8_t>(Digits[codePoint >> shift & 0xF]));
    return text;
}

// The author is told of every byte the reading cut and every character it
// could not give in the PC character set.
static void ReportReading(ConverterState& state, uint16_t lineNumber, const RawLine& raw, const ShortString& line,
                          const TranscodeNotes& notes) {
    uint32_t cut = raw.Length - notes.RawUsed + raw.Skipped;
    if (cut > 0) {
        ShortString text = MakeShortString("line longer than 255 bytes: ");
        AppendText(text, DecimalText(static_cast<int32_t>(cut)));
        AppendText(text, cut == 1 ? " byte cut" : " bytes cut");
        ReportDiagnostic(state.Reports, DiagnosticKind::Warning, lineNumber, EditorColumn(line, 256), text);
    }
    for (uint8_t i = 0; i < notes.ReplacedCount; ++i)
        WarnOfReplacedCharacter(state, lineNumber, EditorColumn(line, notes.ReplacedAt[i]), notes.ReplacedCharacter[i]);
}

void WarnOfReplacedCharacter(ConverterState& state, uint16_t line, uint16_t column, uint32_t codePoint) {
    ShortString text = MakeShortString("character ");
    AppendText(text, CodePointText(codePoint));
    AppendByte(text, ' ');
    if (!AppendCharacterName(text, codePoint)) CutTo(text, static_cast<uint8_t>(text.Length() - 1));
    AppendText(text, " has no form in the PC character set: it shows as '?'");
    ReportDiagnostic(state.Reports, DiagnosticKind::Warning, line, column, text);
}

bool ReadSourceLines(ConverterState& state) {
    TextFile* text = OpenSource(state);
    if (text == nullptr) return false;
    if (!state.Command.Check) {
        WriteNamed("Reading ", state.SourcePath, " . . .");
        ConsoleWriteLine();
    }
    SourceEncoding encoding;
    if (!CheckSourceEncoding(text, encoding)) return StopReading(state, text);

    SourceLines& lines = state.Lines;
    lines.Count = 0;
    while (!TextFileAtEnd(text)) {
        RawLine raw;
        if (!ReadTextLine(text, raw)) return StopReading(state, text);
        // The file is refused before the line table would overflow.
        if (lines.Count == MaxLines) {
            CloseTextFile(text);
            StartErrorLine();
            WriteNamed("Too many lines in ", state.SourcePath, ".  Max lines: ");
            ConsoleWriteNumber(MaxLines);
            EndFileError(state);
            ReportDiagnostic(state.Reports, DiagnosticKind::Error, MaxLines + 1, 0,
                             MakeShortString("too many lines: a text has at most 7000"));
            return false;
        }
        ShortString line;
        TranscodeNotes notes;
        TranscodeLine(encoding, raw, line, notes);
        ReportReading(state, static_cast<uint16_t>(lines.Count + 1), raw, line, notes);
        MemoryRef copy = StoreLineCopy(line);
        if (!MemoryObtained(copy)) {
            CloseTextFile(text);
            FatalError(state, "Out of memory");
        }
        lines.Line[lines.Count++] = copy;
    }
    CloseTextFile(text);
    return true;
}
