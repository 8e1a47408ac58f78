#include "converter/prepare_text.h"

#include "converter/find_pattern.h"
#include "converter/read_source.h"
#include "converter/resolve_targets.h"
#include "converter/stop_converter.h"
#include "converter/text_edits.h"
#include "converter/working_memory.h"
#include "format/byte_search.h"
#include "format/document_text.h"
#include "platform/console.h"
#include "toolkit/display.h"

constexpr uint8_t SectionSign = 0x15;  // shows as a space in the document
constexpr uint16_t SpinnerEvery = 20;
constexpr char SpinnerMarks[] = "|/-\\|/-\\";  // states 1 to 8

// Each fold takes the leftmost run of eight spaces, wherever it stands; the
// viewer shows a TAB as exactly eight cells, so the line looks the same.
static void FoldSpaces(ShortString& line, const PreparedPattern& eightSpaces) {
    while (uint8_t found = FindPrepared(eightSpaces, line.Data)) {
        DeleteBytes(line, found + 1, TabWidth - 1);
        line[found] = Tab;
    }
}

static uint8_t FirstClosingBracket(const ShortString& line) {
    for (unsigned i = 1; i <= line.Length(); ++i)
        if (line[static_cast<uint8_t>(i)] == '>') return static_cast<uint8_t>(i);
    return 0;
}

// The bytes the copy changes, or that start a change.
constexpr uint8_t ChangedBytes[] = {SectionSign, '<', MenuMarker};

// Copies the work line to the text, taking out target brackets and giving
// every menu marker without digits its target number. The bytes before the
// first that the copy changes go to the TextBuffer as they stand, the rest
// of the line and its CR as a second block.
static void CopyLine(ConverterState& state, ShortString& work, uint16_t lineNumber) {
    unsigned plain = FirstOfBytes(work.Data + 1, work.Length(), ChangedBytes, sizeof ChangedBytes);
    CopyToMemory(state.TextBuffer, state.TextLength, work.Data + 1, plain);
    state.TextLength += plain;
    uint8_t copied[256];
    uint16_t count = 0;
    for (unsigned i = plain + 1; i <= work.Length(); ++i) {
        uint8_t at = static_cast<uint8_t>(i);
        if (work[at] == SectionSign) work[at] = ' ';
        if (work[at] == '<') {
            uint8_t closing = FirstClosingBracket(work);
            if (closing > at) {
                DeleteBytes(work, at, 1);
                DeleteBytes(work, closing - 1, 1);
                // "<>" at the end of the line leaves nothing to copy.
                if (at > work.Length()) break;
            }
        }
        uint8_t byte = work[at];
        copied[count++] = byte;
        if (byte == MenuMarker && !(at < work.Length() && IsDigit(work[at + 1]))) {
            // The inserted digits are copied by the following turns.
            InsertBytes(work, at + 1, DecimalText(ResolveTarget(state, work, at, lineNumber)));
        }
    }
    copied[count++] = LineEnd;
    CopyToMemory(state.TextBuffer, state.TextLength, copied, count);
    state.TextLength += count;
}

static void TurnSpinner(uint8_t& spinner) {
    spinner = spinner % 8 + 1;
    ConsoleWriteChar(8);
    ConsoleWriteChar(static_cast<uint8_t>(SpinnerMarks[spinner - 1]));
}

[[noreturn]] static void StopForTooMuchText(ConverterState& state) {
    ConsoleWriteLine();
    FatalError(state, "Too much text");
}

bool PrepareText(ConverterState& state) {
    if (!ReadSourceLines(state)) return false;
    ConsoleWrite("Processing . . . |");
    uint8_t spinner = 1;
    state.TextLength = 0;
    PreparedPattern eightSpaces;
    PreparePattern(FillString(' ', TabWidth), eightSpaces);

    const SourceLines& lines = state.Lines;
    for (uint16_t lineNumber = 1; lineNumber <= lines.Count; ++lineNumber) {
        if (lineNumber % SpinnerEvery == 0) TurnSpinner(spinner);
        ShortString work;
        LoadLineCopy(lines.Line[lineNumber - 1], work);
        RemoveTrailingSpaces(work);
        FoldSpaces(work, eightSpaces);
        if (state.TextLength + work.Length() + 1u > MaxTextLength) StopForTooMuchText(state);
        CopyLine(state, work, lineNumber);
    }
    ConsoleWriteLine();
    if (state.TextLength > MaxTextLength) FatalError(state, "Too much text");
    return true;
}
