#include "converter/prepare_text.h"

#include "converter/document_lines.h"
#include "converter/plain_lines.h"
#include "converter/read_source.h"
#include "converter/resolve_targets.h"

bool PrepareText(ConverterState& state) {
    StartDiagnostics(state.Reports, state.SourcePath);
    if (!ReadSourceLines(state)) return false;
    ResolveLabelTargets(state);
    StartDocumentText(state);
    for (uint16_t lineNumber = 1; lineNumber <= state.Lines.Count; ++lineNumber) {
        PreparedLine line;
        PreparePlainLine(state, lineNumber, line);
        AppendDocumentLine(state, line);
    }
    EndDocumentText(state);
    if (state.Reports.Errors == 0) return true;
    ++state.FailedFiles;
    return false;
}
