// SPDX-License-Identifier: MIT
#include "viewer/text_without_screen.h"

#include "format/document_text.h"
#include "platform/standard_output.h"
#include "viewer/colour_option.h"
#include "viewer/read_document.h"
#include "viewer/reader_text.h"

constexpr char ScreenNeededText[] = "This document needs a full-screen terminal";
constexpr char TextNotWrittenText[] = "The text could not be written to standard output";

int ShowWithoutScreen(ViewerState& state, const DocumentSource& document) {
    if (!ChooseColours(state, document.Settings.Colours)) return 1;
    ReadDocument(state, document);
    // Where standard output takes no text (it leads where a screen would be
    // shown, but none can be), the whole text at once would come without
    // paging: it is refused like a document for the screen only.
    if (!state.FileAllowed || !OutputTakesText()) {
        WriteProgramErrorLine(ScreenNeededText);
        return 1;
    }
    // What a row drawing shows, without its layout: style codes and a menu
    // marker with the digits right after it are left out, and no line is cut
    // at column 80; the text is a saved file's (reader_text.h).
    for (uint16_t p = state.TextStart; p <= state.TextLength; ++p) {
        uint8_t byte = TextByte(state, p);
        if (byte == MenuMarker) {
            while (p < state.TextLength && IsDigit(TextByte(state, p + 1))) ++p;
        } else if (!IsStyleCode(byte)) {
            uint8_t text[ReaderTextRoom];
            WriteOutputText(text, ReaderText(byte, text));
        }
    }
    if (FinishOutput()) return 0;
    WriteProgramErrorLine(TextNotWrittenText);
    return 1;
}
