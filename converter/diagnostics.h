// SPDX-License-Identifier: MIT
// The one place where the converter reports on a document: every warning and
// every error with its file, line and column, in the form compilers use and
// editors jump to, "FILE:LINE:COLUMN: warning: TEXT". Every front end reports
// here; whether a file has errors decides whether its viewer is written and
// the run's exit code.
#pragma once
#include <stdint.h>

#include "format/short_string.h"

enum class DiagnosticKind : uint8_t { Warning, Error };

// The reports on the file being prepared.
struct Diagnostics {
    ShortString File;      // as the run names it: the source path
    uint16_t Errors = 0;   // a file with errors gets no viewer
    uint16_t Warnings = 0;
};

// The reports that follow are on file; its counts start again.
void StartDiagnostics(Diagnostics& diagnostics, const ShortString& file);

// One report, on a line of its own on standard error. line and column count
// from 1 as the author's editor counts them (TABs to the next multiple of 8);
// 0 leaves either out. text is in the PC character set, as the document is.
void ReportDiagnostic(Diagnostics& diagnostics, DiagnosticKind kind, uint16_t line, uint16_t column,
                      const ShortString& text);

// Label text for a message: style codes left out, a TAB as a space, other
// control bytes as '?'.
void AppendShownLabel(ShortString& text, const ShortString& label);

// The column of a line's byte at position (from 1), in the editor's count:
// TABs to the next multiple of 8, every other byte one column.
uint16_t EditorColumn(const ShortString& line, uint16_t position);
