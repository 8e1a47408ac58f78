// SPDX-License-Identifier: MIT
// Text preparation on arbitrary source bytes, in process: a failure ends the
// run through the exit hook, which comes back here. A run either fails with
// exit code 1, or reports errors in the document, or leaves DocumentText
// that a viewer can take: at most 63000
// bytes, one CR for each source line, no line longer than a work line. When
// the source holds no digit of its own, every number after a menu marker was
// written by the preparation: it must be whole and name a line that holds
// a target (its brackets are marked), within the line count.
#include <stdint.h>
#include <string.h>

#include "converter/converter_state.h"
#include "converter/target_search.h"
#include "format/document_text.h"
#include "prepare_in_process.h"

constexpr uint16_t TargetLinesAbove = 5;
constexpr unsigned MaxTargetDigits = 5;

static bool HoldsDigit(const uint8_t* line) {
    for (unsigned i = 1; i <= line[0]; ++i)
        if (IsDigit(line[i])) return true;
    return false;
}

static bool HoldsBrackets(const uint8_t* line) {
    return memchr(line + 1, TargetOpen, line[0]) != nullptr && memchr(line + 1, TargetClose, line[0]) != nullptr;
}

// A target number n names line n + 5, or for 1 any of lines 1 to 6.
static bool NamesTargetLine(const SourceLines& lines, unsigned number) {
    if (number > 1) return number + TargetLinesAbove <= lines.Count && HoldsBrackets(lines.Line[number + TargetLinesAbove - 1].Bytes);
    for (unsigned line = 1; line <= TargetLinesAbove + 1u && line <= lines.Count; ++line)
        if (HoldsBrackets(lines.Line[line - 1].Bytes)) return true;
    return false;
}

static void CheckWrittenTargets(const ConverterState& state) {
    const uint8_t* text = state.TextBuffer.Bytes;
    for (uint32_t p = 0; p < state.TextLength; ++p) {
        if (text[p] != MenuMarker) continue;
        uint32_t digits = p + 1;
        unsigned number = 0;
        while (digits < state.TextLength && IsDigit(text[digits]) && digits - p <= MaxTargetDigits)
            number = number * 10 + (text[digits++] - '0');
        FUZZ_CHECK(digits > p + 1, "a menu marker without its target number");
        FUZZ_CHECK(text[p + 1] != '0', "a target number with a leading zero");
        FUZZ_CHECK(NamesTargetLine(state.Lines, number), "a target number that names no target line");
    }
}

static void CheckDocumentText(const ConverterState& state) {
    FUZZ_CHECK(state.TextLength <= MaxTextLength, "more than 63000 bytes of DocumentText");
    uint32_t lineEnds = 0, lineStart = 0;
    for (uint32_t p = 0; p < state.TextLength; ++p) {
        if (state.TextBuffer.Bytes[p] != LineEnd) continue;
        FUZZ_CHECK(p - lineStart <= 255, "a line longer than a work line");
        ++lineEnds;
        lineStart = p + 1;
    }
    FUZZ_CHECK(lineEnds == state.Lines.Count, "not one CR for each source line");
    FUZZ_CHECK(lineStart == state.TextLength, "DocumentText that does not end with a CR");
    for (uint16_t line = 0; line < state.Lines.Count; ++line)
        if (HoldsDigit(state.Lines.Line[line].Bytes)) return;
    CheckWrittenTargets(state);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PrepareFuzzInput(data, size, "source.txt", CheckDocumentText);
    return 0;
}
