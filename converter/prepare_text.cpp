// SPDX-License-Identifier: MIT
#include "converter/prepare_text.h"

#include "converter/document_lines.h"
#include "converter/markdown_source.h"
#include "converter/plain_lines.h"
#include "converter/read_source.h"
#include "converter/resolve_targets.h"

// False when the file could not be read (reported and counted already).
static bool PreparePlainText(ConverterState& state) {
    if (!ReadSourceLines(state)) return false;
    ResolveLabelTargets(state);
    StartDocumentText(state);
    // One record for every line: it is large.
    PreparedLine line;
    for (uint16_t lineNumber = 1; lineNumber <= state.Lines.Count; ++lineNumber) {
        PreparePlainLine(state, lineNumber, line);
        AppendDocumentLine(state, line);
    }
    EndDocumentText(state);
    return true;
}

bool PrepareText(ConverterState& state) {
    StartDiagnostics(state.Reports, state.SourcePath);
    if (!(IsMarkdownSource(state) ? PrepareMarkdown(state) : PreparePlainText(state))) return false;
    if (state.Reports.Errors == 0) return true;
    ++state.FailedFiles;
    return false;
}
