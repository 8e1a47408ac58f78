// SPDX-License-Identifier: MIT
// The Markdown front end on arbitrary source bytes, in process. A run either
// fails with exit code 1, or reports errors in the document (skipped and
// counted), or leaves DocumentText that a viewer takes as the converter
// promises it: at most 63000 bytes and 7000 lines, each ended by a CR and
// no longer than a work line, no LF, a title line first; every line ends in
// the main attribute; every menu marker follows a key digit (and the style
// codes around it) and has a whole target number, no leading zero, that
// names a line of the document.
#include <stdint.h>

#include <string>
#include <vector>

#include "format/document_text.h"
#include "prepare_in_process.h"

static void CheckMenuEntry(const std::string& line, size_t marker, uint32_t lineCount) {
    size_t key = marker;
    while (key > 0 && IsStyleCode(static_cast<uint8_t>(line[key - 1]))) --key;
    FUZZ_CHECK(key > 0 && line[key - 1] >= '1' && line[key - 1] <= '9', "a menu marker without its key digit");
    size_t digits = marker + 1;
    uint32_t number = 0;
    while (digits < line.size() && IsDigit(static_cast<uint8_t>(line[digits])) && number <= 7000)
        number = number * 10 + static_cast<uint32_t>(line[digits++] - '0');
    FUZZ_CHECK(digits > marker + 1, "a menu marker without its target number");
    FUZZ_CHECK(line[marker + 1] != '0', "a target number with a leading zero");
    FUZZ_CHECK(number >= 1 && number <= lineCount, "a target number past the document's lines");
}

static void CheckDocumentText(const ConverterState& state) {
    FUZZ_CHECK(state.TextLength <= MaxTextLength, "more than 63000 bytes of DocumentText");
    std::string text(reinterpret_cast<const char*>(state.TextBuffer.Bytes), state.TextLength);
    FUZZ_CHECK(!text.empty() && StartsTitleLine(static_cast<uint8_t>(text[0])), "no title line");
    FUZZ_CHECK(text.back() == LineEnd, "DocumentText that does not end with a CR");
    FUZZ_CHECK(text.find('\n') == std::string::npos, "an LF in the DocumentText");
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find(static_cast<char>(LineEnd), start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    FUZZ_CHECK(lines.size() <= MaxLines, "more than 7000 lines");
    // The viewer's line numbers count the lines after the title line.
    uint32_t lineCount = static_cast<uint32_t>(lines.size() - 1);
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        FUZZ_CHECK(line.size() <= 255, "a line longer than a work line");
        bool highlighted = false;
        for (size_t p = 0; p < line.size(); ++p) {
            uint8_t byte = static_cast<uint8_t>(line[p]);
            if (IsStyleCode(byte)) highlighted = IsStyleSwitchOn(byte);
            if (byte == MenuMarker) CheckMenuEntry(line, p, lineCount);
        }
        FUZZ_CHECK(!highlighted, "a line that ends in the highlight");
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PrepareFuzzInput(data, size, "source.md", CheckDocumentText);
    return 0;
}
