// SPDX-License-Identifier: MIT
// The viewers a run has written, each with the source it was written from,
// so that the run neither converts its own output nor writes one viewer twice.
#pragma once

#include "converter/converter_state.h"
#include "format/short_string.h"

// Notes the current file's viewer (OutputName) and source (SourcePath);
// false when there is no memory for the record.
bool NoteWrittenViewer(ConverterState& state);

// Whether this run wrote outputName, and from which source.
bool FindWrittenViewer(const ConverterState& state, const ShortString& outputName, ShortString& source);

// Whether the directory search's current match is a viewer this run wrote:
// on a disk whose directory is read as the search goes (DOS), a new file
// can come up among the matches.
bool IsWrittenViewer(const ConverterState& state, const DirectorySearch& search);

// Gives the records back; safe to call twice.
void ForgetWrittenViewers(ConverterState& state);
