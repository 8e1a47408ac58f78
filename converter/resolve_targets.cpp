#include "converter/resolve_targets.h"

#include <string.h>

#include "converter/find_pattern.h"
#include "converter/messages.h"
#include "converter/stop_converter.h"
#include "converter/working_memory.h"
#include "format/document_text.h"
#include "platform/console.h"

// The target is shown this many lines below the top text row.
constexpr uint16_t TargetLinesAbove = 5;

// The underline codes are no part of this rule.
static bool IsLabelStyleCode(uint8_t byte) {
    return byte == BoldOff || byte == BoldOn || byte == ItalicsOn || byte == ItalicsOff;
}

static bool IsLeadIn(uint8_t byte) {
    return IsLabelStyleCode(byte) || (byte != 0 && strchr(" !\"(),-./:;?{}", byte) != nullptr);
}

static bool IsLabelEnd(uint8_t byte) { return byte != 0 && strchr("!.?([{", byte) != nullptr; }

ShortString LabelAfterMarker(const ShortString& work, uint8_t marker) {
    unsigned length = work.Length(), start = marker + 1u;
    while (start <= length && IsLeadIn(work[static_cast<uint8_t>(start)])) ++start;
    unsigned end = start;
    while (end <= length && !IsLabelEnd(work[static_cast<uint8_t>(end)])) ++end;
    while (end > 1 && work[static_cast<uint8_t>(end - 1)] == ' ') --end;
    ShortString label;
    for (unsigned i = start; i < end; ++i) AppendByte(label, work[static_cast<uint8_t>(i)]);
    return label;
}

static bool HoldsBrackets(const ShortString& line) {
    return memchr(line.Data + 1, '<', line.Length()) != nullptr && memchr(line.Data + 1, '>', line.Length()) != nullptr;
}

// Upper-case copies, once per file, of the lines that can hold a target at
// all: a target needs a '<' and a '>' in its line.
static void MakeUpperCopies(ConverterState& state) {
    SourceLines& lines = state.Lines;
    for (uint16_t i = 0; i < lines.Count; ++i) {
        ShortString line;
        LoadLineCopy(lines.Line[i], line);
        if (!HoldsBrackets(line)) continue;
        lines.UpperLine[i] = StoreLineCopy(UpperCaseCopy(line));
        if (!MemoryObtained(lines.UpperLine[i])) FatalError(state, "Out of memory");
    }
    lines.UpperCopiesMade = true;
}

// Whether the occurrence at position found, of length bytes, stands
// between '<' and '>' once the style codes around it are stepped over.
static bool IsBracketed(const uint8_t* line, unsigned found, unsigned length) {
    unsigned lineLength = line[0];
    unsigned before = found - 1;
    while (before > 1 && IsLabelStyleCode(line[before])) --before;
    unsigned after = found + length;
    while (after < lineLength && IsLabelStyleCode(line[after])) ++after;
    return before >= 1 && line[before] == '<' && after <= lineLength && line[after] == '>';
}

uint16_t FindTargetLine(ConverterState& state, const ShortString& key) {
    if (key.Length() == 0) return 0;
    if (!state.Lines.UpperCopiesMade) MakeUpperCopies(state);
    PreparedPattern prepared;
    PreparePattern(key, prepared);
    const SourceLines& lines = state.Lines;
    for (uint16_t i = 0; i < lines.Count; ++i) {
        if (!MemoryObtained(lines.UpperLine[i])) continue;
        ShortString upper, line;
        LoadLineCopy(lines.UpperLine[i], upper);
        // Only the leftmost occurrence counts, bracketed or not.
        uint8_t found = FindPrepared(prepared, upper.Data);
        if (found == 0) continue;
        LoadLineCopy(lines.Line[i], line);
        if (IsBracketed(line.Data, found, key.Length())) return static_cast<uint16_t>(i + 1);
    }
    return 0;
}

[[noreturn]] static void StopAtLine(ConverterState& state, const char* message, uint16_t lineNumber) {
    ConsoleWriteLine();
    StartErrorLine();
    ConsoleWrite(message);
    ConsoleWriteNumber(lineNumber);
    EndWithError(state);
}

uint16_t ResolveTarget(ConverterState& state, const ShortString& work, uint8_t marker, uint16_t lineNumber) {
    uint16_t target = FindTargetLine(state, UpperCaseCopy(LabelAfterMarker(work, marker)));
    if (target == 0) StopAtLine(state, "Target text not found, line ", lineNumber);
    uint16_t shown = target > TargetLinesAbove ? target - TargetLinesAbove : 1;
    // Cut at the line's 255 bytes, the digits would name another line.
    if (work.Length() + DecimalText(shown).Length() > 255)
        StopAtLine(state, "Line too long for its target number, line ", lineNumber);
    return shown;
}
