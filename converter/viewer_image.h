// SPDX-License-Identifier: MIT
// Whether a file is a viewer already: a program (ELF or MZ) that holds a
// DocumentBlock. Such a file is no text to convert.
#pragma once

#include "converter/converter_state.h"
#include "format/short_string.h"

// Reads the file through TextBuffer, which holds nothing yet.
bool IsViewerImage(ConverterState& state, const ShortString& name);
