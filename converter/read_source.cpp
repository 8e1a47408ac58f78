#include "converter/read_source.h"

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
static void ReportUnopened(ConverterState& state) {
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
        ReportUnopened(state);
        return nullptr;
    }
    if (IsViewerImage(state, state.SourcePath)) {
        CloseTextFile(text);
        SkipFile(state, ": it is a viewer already, not a text");
        return nullptr;
    }
    if (TextFileSize(text) <= static_cast<int64_t>(MaxSourceSize)) return text;
    CloseTextFile(text);
    StartErrorLine();
    ConsoleWrite("Text file too large.  Max size before compression: ");
    ConsoleWriteNumber(MaxSourceSize);
    ConsoleWrite(" bytes.");
    EndFileError(state);
    return nullptr;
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

bool ReadSourceLines(ConverterState& state) {
    TextFile* text = OpenSource(state);
    if (text == nullptr) return false;
    WriteNamed("Reading ", state.SourcePath, " . . .");
    ConsoleWriteLine();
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
            return false;
        }
        ShortString line;
        TranscodeLine(encoding, raw, line);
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
