#include "converter/read_source.h"

#include "converter/messages.h"
#include "converter/stop_converter.h"
#include "converter/working_memory.h"
#include "platform/console.h"
#include "platform/transcode.h"

// One open serves the size check and the reading, so the size checked is
// the size of the file read. It comes from the file as stored: a UTF-8 text
// that shrinks when transcoded is still held to the limit.
static TextFile* OpenSource(ConverterState& state) {
    // Reading is all the converter does with the file, so a read-only file is taken too.
    TextFile* text = OpenTextFile(state.SourcePath);
    if (text == nullptr) FatalError(state, "File ", state.SourcePath, " not found.");
    if (TextFileSize(text) <= static_cast<int64_t>(MaxSourceSize)) return text;
    CloseTextFile(text);
    StartErrorLine();
    ConsoleWrite("Text file too large.  Max size before compression: ");
    ConsoleWriteNumber(MaxSourceSize);
    ConsoleWrite(" bytes.");
    EndWithError(state);
}

[[noreturn]] static void StopReading(ConverterState& state, TextFile* text, const char* message,
                                     const ShortString& name = ShortString()) {
    CloseTextFile(text);
    FatalError(state, message, name);
}

// A first pass over the lines decides, for the whole file, whether it is
// UTF-8; it ends where the decision is made.
static SourceEncoding CheckSourceEncoding(ConverterState& state, TextFile* text) {
    SourceEncoding encoding;
    RawLine raw;
    bool decided = false;
    while (!decided && !TextFileAtEnd(text)) {
        if (!ReadTextLine(text, raw)) StopReading(state, text, "Error reading from ", state.SourcePath);
        decided = NoteSourceLine(encoding, raw);
    }
    if (!RestartTextFile(text)) StopReading(state, text, "Error reading from ", state.SourcePath);
    return encoding;
}

void ReadSourceLines(ConverterState& state) {
    TextFile* text = OpenSource(state);
    WriteNamed("Reading ", state.SourcePath, " . . .");
    ConsoleWriteLine();
    SourceEncoding encoding = CheckSourceEncoding(state, text);

    SourceLines& lines = state.Lines;
    lines.Count = 0;
    while (!TextFileAtEnd(text)) {
        RawLine raw;
        if (!ReadTextLine(text, raw)) StopReading(state, text, "Error reading from ", state.SourcePath);
        // The file is refused before the line table would overflow.
        if (lines.Count == MaxLines) {
            CloseTextFile(text);
            StartErrorLine();
            WriteNamed("Too many lines in ", state.SourcePath, ".  Max lines: ");
            ConsoleWriteNumber(MaxLines);
            EndWithError(state);
        }
        ShortString line;
        TranscodeLine(encoding, raw, line);
        MemoryRef copy = StoreLineCopy(line);
        if (!MemoryObtained(copy)) StopReading(state, text, "Out of memory");
        lines.Line[lines.Count++] = copy;
    }
    CloseTextFile(text);
}
