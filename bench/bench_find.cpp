// SPDX-License-Identifier: MIT
// Time of one find through the largest document, with the text only at its
// end, and through a document where every character starts a partial match.
#include <stdio.h>
#include <string.h>

#include "bench_clock.h"
#include "format/document_text.h"
#include "platform/console.h"
#include "platform/linux/test_hooks.h"
#include "viewer/find.h"
#include "viewer/line_index.h"

constexpr uint16_t DocumentSize = 63000;
constexpr int Rounds = 200;

static uint8_t Document[DocumentSize];
static ViewerState State;

// Lines of 64 bytes with tabs, style codes and menu entries, none of which
// holds the find text; the last line ends with it.
static void MakeDocument() {
    const char line[] = "\tSome text with \x06" "bold\x05 words and a menu 1\x0f" "12 entry, aab ab aa.\r";
    const uint16_t lineLength = sizeof line - 1;
    const char tail[] = "the needle\r";
    uint16_t position = 0;
    while (position + lineLength + sizeof tail - 1 <= DocumentSize) {
        memcpy(Document + position, line, lineLength);
        position += lineLength;
    }
    while (position + sizeof tail - 1 < DocumentSize) Document[position++] = 'x';
    memcpy(Document + position, tail, sizeof tail - 1);
}

// Lines of one letter: a key of that letter and another one at its end is
// tried from every character and fails only at its last.
static void MakeRepeatedDocument() {
    for (uint16_t position = 0; position < DocumentSize; ++position)
        Document[position] = position % 64 == 63 ? LineEnd : 'a';
}

// Best and mean time of R from the start of the text, over Rounds rounds.
static void TimeFind(const char* text, const char* what) {
    State.SearchText = MakeShortString(text);
    State.SearchAccepted = 1;
    double best = 1e9, total = 0;
    for (int round = 0; round < Rounds; ++round) {
        State.LastFound = State.TextStart - 1;
        double start = Seconds();
        FindOrRepeat(State, 'R');  // the accepted find text, from the start: the scan of F
        double elapsed = Seconds() - start;
        total += elapsed;
        if (elapsed < best) best = elapsed;
    }
    printf("  %-44s best %7.1f us, mean %7.1f us (%.0f MB/s)\n", what, best * 1e6, total / Rounds * 1e6,
           DocumentSize / best / 1e6);
}

int main() {
    SkipConsoleDelays(true);
    MakeDocument();
    State.Text = TextRefOf(Document);
    State.TextLength = DocumentSize;
    State.TextStart = 1;
    BuildLineIndex(State);

    printf("find through %u bytes (%u lines), %d rounds:\n", DocumentSize, State.LineCount, Rounds);
    TimeFind("NeEdLe", "at the end: scan, page drawing, highlight");
    bool found = State.LastFound == DocumentSize - 1;  // the 'e' before the final CR
    TimeFind("haystack", "nowhere: the scan alone, then the message");

    MakeRepeatedDocument();
    BuildLineIndex(State);
    TimeFind("aaaaaaaaaaaaaaaaaaaaaaaaaaab", "worst: 28 characters, each start fails last");
    if (!found) printf("  the text at the end was NOT FOUND: benchmark broken\n");
    return found ? 0 : 1;
}
