// SPDX-License-Identifier: MIT
// CVMAKE.EXE reads no Markdown: the parser is a library of the Linux system.
// A Markdown source is skipped with a message that says where it converts.
#include "converter/file_failures.h"
#include "converter/markdown_source.h"

bool PrepareMarkdown(ConverterState& state) {
    SkipFile(state, ": cvmake on Linux converts Markdown (CORVANE_TARGET=dos)");
    return false;
}
