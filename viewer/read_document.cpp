// SPDX-License-Identifier: MIT
#include "viewer/read_document.h"

#include "format/document_text.h"

// The title line and print permission come from the first byte.
static void ReadTitleLine(ViewerState& state) {
    if (state.TextLength == 0 || !StartsTitleLine(TextByte(state, 1))) return;
    state.FileAllowed = TextByte(state, 1) == 'f';
    state.PrintAllowed = TextByte(state, 1) == 'p';
    // A title line without a CR takes the whole text.
    uint32_t p = 1;
    while (p <= state.TextLength && TextByte(state, static_cast<uint16_t>(p)) != LineEnd) ++p;
    state.TextStart = static_cast<uint16_t>(p > state.TextLength ? p : p + 1);
}

void ReadDocument(ViewerState& state, const DocumentSource& document) {
    state.Text = document.Text;
    state.TextLength = SafeTextLength(document.Settings.StoredLength, document.Capacity);
    state.LeftMargin = document.Settings.LeftMargin;
    state.TextStart = 1;
    state.PrintAllowed = state.FileAllowed = false;
    ReadTitleLine(state);
}
