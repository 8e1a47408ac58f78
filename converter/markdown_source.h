// SPDX-License-Identifier: MIT
// Markdown sources: which files are read as Markdown, and their preparation,
// which each build of the converter carries in its own way
// (carried_markdown_linux.cpp, carried_markdown_dos.cpp).
#pragma once

#include "converter/converter_state.h"

// A name ending in .md or .markdown, in any letter case, unless --plain or
// --markdown decided for every file.
bool IsMarkdownSource(const ConverterState& state);

// The Markdown source at state.SourcePath as DocumentText in TextBuffer,
// every warning and document error reported (state.Reports). False when the
// file is skipped before that, reported and counted as failed.
bool PrepareMarkdown(ConverterState& state);
