// SPDX-License-Identifier: MIT
#include "converter/target_search.h"

#include <string.h>

#include "converter/find_pattern.h"
#include "converter/stop_converter.h"
#include "converter/working_memory.h"
#include "format/document_text.h"

// The underline codes are no part of this rule.
static bool IsLabelStyleCode(uint8_t byte) {
    // Finds the line a menu label points to. LabelAfterMarker cuts the label out of a menu line,
    // FindTarget looks for it in upper-case copies of the lines, and MarkTarget writes marks over
    // the brackets found. The marks go into the stored lines only, so the copies serve every
    // search of the file. FindTarget does not convert its key, which must come in upper case.
    return byte == BoldOff || byte == BoldOn || byte == ItalicsOn || byte == ItalicsOff;
}

// strchr also finds the string's closing zero, so a zero byte is ruled out first.
static bool IsLeadIn(uint8_t byte) {
    return IsLabelStyleCode(byte) || (byte != 0 && strchr(" !\"(),-./:;?{}", byte) != nullptr);
}

static bool IsLabelEnd(uint8_t byte) { return byte != 0 && strchr("!.?([{", byte) != nullptr; }

ShortString LabelAfterMarker(const ShortString& work, uint8_t marker, uint16_t* stop) {
    // Wider than a byte because both positions can pass the end: in a 255-byte line they reach
    // 256, which a uint8_t would wrap to 0.
    unsigned length = work.Length(), start = marker + 1u;
    while (start <= length && IsLeadIn(work[static_cast<uint8_t>(start)])) ++start;
    unsigned end = start;
    while (end <= length && !IsLabelEnd(work[static_cast<uint8_t>(end)])) ++end;
    // Taken before the trailing spaces are dropped. With the marker at 1 followed by " Setup guide
    // (2)", stop is 16, the '(', while the label ends at 13.
    if (stop != nullptr) *stop = static_cast<uint16_t>(end);
    while (end > 1 && work[static_cast<uint8_t>(end - 1)] == ' ') --end;
    ShortString label;
    // When only lead-in bytes follow the marker, end is not above start, so the label stays empty
    // and FindTarget finds nothing for it.
    for (unsigned i = start; i < end; ++i) AppendByte(label, work[static_cast<uint8_t>(i)]);
    return label;
}

// Only a filter: the order of the brackets is not looked at, and FindBrackets decides later.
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
        // A line passed over here gets no copy, and FindTarget skips lines without one.
        if (!HoldsBrackets(line)) continue;
        lines.UpperLine[i] = StoreLineCopy(UpperCaseCopy(line));
        if (!MemoryObtained(lines.UpperLine[i])) FatalError(state, "Out of memory");
    }
    lines.UpperCopiesMade = true;
}

// Where the occurrence at position found, of length bytes, has its
// brackets once the style codes around it are stepped over; false when it
// has none. A marked bracket is a bracket.
static bool FindBrackets(const uint8_t* line, unsigned found, unsigned length, TargetFound& target) {
    unsigned lineLength = line[0];
    unsigned before = found - 1;
    while (before > 1 && IsLabelStyleCode(line[before])) --before;
    unsigned after = found + length;
    while (after < lineLength && IsLabelStyleCode(line[after])) ++after;
    // An occurrence at position 1 leaves before at 0, which is the length byte and no bracket. For
    // SETUP in "a <SETUP> b", found is 4 and length 5, so before is 3 and after is 9.
    if (before < 1 || (line[before] != '<' && line[before] != TargetOpen)) return false;
    if (after > lineLength || (line[after] != '>' && line[after] != TargetClose)) return false;
    target.Open = static_cast<uint8_t>(before);
    target.Close = static_cast<uint8_t>(after);
    return true;
}

TargetFound FindTarget(ConverterState& state, const ShortString& key, uint16_t firstLine) {
    TargetFound target;
    if (key.Length() == 0) return target;
    // The copies have to exist before a bracket is marked, since a line with marks in place of its
    // brackets would fail HoldsBrackets.
    if (!state.Lines.UpperCopiesMade) MakeUpperCopies(state);
    PreparedPattern prepared;
    PreparePattern(key, prepared);
    const SourceLines& lines = state.Lines;
    // Line numbers count from 1 and the array from 0, so firstLine must be at least 1.
    for (uint16_t i = firstLine - 1; i < lines.Count; ++i) {
        if (!MemoryObtained(lines.UpperLine[i])) continue;
        ShortString upper, line;
        LoadLineCopy(lines.UpperLine[i], upper);
        // Only the leftmost occurrence counts, bracketed or not.
        uint8_t found = FindPrepared(prepared, upper.Data);
        if (found == 0) continue;
        // The marks are in the stored line, so the brackets are checked there, at the position
        // found in the copy.
        LoadLineCopy(lines.Line[i], line);
        if (FindBrackets(line.Data, found, key.Length(), target)) {
            target.Line = static_cast<uint16_t>(i + 1);
            return target;
        }
    }
    return target;
}

void MarkTarget(ConverterState& state, const TargetFound& target) {
    MemoryRef line = state.Lines.Line[target.Line - 1];
    WriteMemoryByte(line, target.Open, TargetOpen);
    WriteMemoryByte(line, target.Close, TargetClose);
}

void LoadUnmarkedLine(const ConverterState& state, uint16_t lineNumber, ShortString& line) {
    LoadLineCopy(state.Lines.Line[lineNumber - 1], line);
    for (unsigned i = 1; i <= line.Length(); ++i) {
        uint8_t& byte = line[static_cast<uint8_t>(i)];
        if (byte == TargetOpen) byte = '<';
        else if (byte == TargetClose) byte = '>';
    }
}
