// SPDX-License-Identifier: MIT
// The viewer on an arbitrary DocumentBlock and a short run of terminal key
// bytes, in process. The input is the block's settings (left margin, stored
// length, three colours), a count and that many key bytes, then the text.
// The text buffer is exactly the text, so a read past it is a memory fault
// under the sanitizers. After each find or repeat the result is checked
// against a plain search: the earliest match after the starting point, style
// codes looked through, never across a menu marker and its digits. And no
// line is lost: every line of a text that the converter accepts is indexed.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "format/document_text.h"
#include "fuzz_check.h"
#include "platform/bios_video.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/linux/service_start.h"
#include "platform/linux/test_hooks.h"
#include "platform/process.h"
#include "platform/video_memory.h"
#include "support/scratch_files.h"
#include "support/viewer_services.h"
#include "viewer/document_source.h"
#include "viewer/find.h"
#include "viewer/page_drawing.h"
#include "viewer/run_viewer.h"
#include "viewer/viewer_state.h"

constexpr size_t SettingsBytes = 6;
constexpr uint8_t MaxKeyBytes = 48;

// The key bytes in a pipe, its end after them: the keyboard reads them, then Esc.
static void QueueKeys(const uint8_t* keys, size_t count) {
    static int reading = -1;
    if (reading >= 0) close(reading);
    int ends[2];
    FUZZ_CHECK(pipe(ends) == 0, "no pipe for the keys");
    FUZZ_CHECK(write(ends[1], keys, count) == static_cast<ssize_t>(count), "the keys did not fit the pipe");
    close(ends[1]);
    reading = ends[0];
    SetKeyInputDescriptor(reading);
}

// The last position of the earliest match of key (upper case) that starts
// after start, or 0.
static uint16_t PlainFind(const ViewerState& state, const ShortString& key, uint16_t start) {
    uint32_t end = state.LineIndex[state.LineCount + 1] - 1;
    if (end > state.TextLength) end = state.TextLength;
    // Markers and their digits are never compared.
    std::vector<bool> hidden(end + 2, false);
    for (uint32_t p = 1; p <= end; ++p) {
        if (TextByte(state, p) != MenuMarker) continue;
        hidden[p] = true;
        while (p < end && IsDigit(TextByte(state, p + 1))) hidden[++p] = true;
    }
    uint32_t best = 0;
    for (uint32_t first = start + 1u; first <= end; ++first) {
        uint8_t k = 1;
        for (uint32_t p = first; p <= end && (best == 0 || p < best) && !hidden[p]; ++p) {
            uint8_t byte = TextByte(state, p);
            if (UpperCaseByte(byte) == key[k]) {
                if (++k > key.Length()) {
                    best = p;
                    break;
                }
            } else if (!IsStyleCode(byte) || p == first) {
                break;
            }
        }
    }
    return static_cast<uint16_t>(best);
}

// Each CR ends a line; a last line without its CR counts, and an empty text is one empty line.
static void CheckLineIndex(const ViewerState& state) {
    uint32_t lines = 0;
    for (uint32_t p = state.TextStart; p <= state.TextLength; ++p)
        if (TextByte(state, p) == LineEnd) ++lines;
    if (state.TextLength == 0 || TextByte(state, state.TextLength) != LineEnd) ++lines;
    if (lines <= MaxLines) FUZZ_CHECK(state.LineCount == lines, "a line of the text is not indexed");
}

static void CheckFind(const ViewerState& state, uint8_t key, uint16_t lastFoundBefore) {
    if (state.SearchText.Length() == 0 || state.SearchAccepted == 0) {
        FUZZ_CHECK(state.LastFound == lastFoundBefore, "a search without a text moved LastFound");
        return;
    }
    uint16_t start = key == 'F' ? state.TextStart - 1 : lastFoundBefore;
    uint16_t expected = PlainFind(state, UpperCaseCopy(state.SearchText), start);
    FUZZ_CHECK(state.LastFound == (expected != 0 ? expected : lastFoundBefore),
               "find missed the earliest match or found another");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ScratchDirectory directory("corvane-fuzz-");
    // Printing goes into a scratch file; sending to a file is left out (below).
    static const std::string printer = directory.Path("printer");
    static char* arguments[] = {const_cast<char*>("cvview"), nullptr};
    if (size < SettingsBytes + 1) return 0;
    size_t keyCount = data[SettingsBytes] % (MaxKeyBytes + 1u);
    if (size < SettingsBytes + 1 + keyCount) return 0;
    const uint8_t* keys = data + SettingsBytes + 1;
    const uint8_t* text = keys + keyCount;
    size_t textLength = size - (text - data);

    DocumentSource document;
    uint32_t capacity = textLength > 0 ? static_cast<uint32_t>(textLength) : 1;
    if (capacity > LargestCapacity) return 0;
    uint8_t* buffer = static_cast<uint8_t*>(malloc(capacity));
    buffer[0] = ' ';
    memcpy(buffer, text, textLength);
    // A document that may be sent to a file would have the keys type a file
    // name, and a fuzzer must not write files of its choosing: it may be printed instead.
    if (buffer[0] == 'f') buffer[0] = 'p';
    document.Text = TextRefOf(buffer);
    document.Capacity = capacity;
    document.Settings.LeftMargin = data[0];
    document.Settings.StoredLength = static_cast<uint16_t>(data[1] | data[2] << 8);
    document.Settings.Colours = {data[3], data[4], data[5]};

    WriteFileText(printer, "");
    setenv("CORVANE_PRINTER", printer.c_str(), 1);
    SkipConsoleDelays(true);
    StartProcess(1, arguments);
    StartViewerServices();
    QueueKeys(keys, keyCount);

    // The viewer's own key loop, with the check after each find and repeat.
    static ViewerState* const state = new ViewerState;
    *state = ViewerState();
    if (StartViewer(*state, document)) {
        CheckLineIndex(*state);
        for (;;) {
            DrawPositionIndicator(*state);
            BiosKey key = ReadKeyExt();
            uint16_t lastFoundBefore = state->LastFound;
            if (!HandleKey(*state, key)) break;
            uint8_t command = UpperCaseByte(key.Code);
            if (!key.Extended && (command == 'F' || command == 'R')) CheckFind(*state, command, lastFoundBefore);
        }
        ExitViewer(*state);
    }
    free(buffer);
    return 0;
}
