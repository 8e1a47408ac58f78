// Writing the new viewer executable for the prepared text, with the compression and test runs.
#pragma once

#include "converter/converter_state.h"

// Turns the DocumentText in TextBuffer into NAME.EXE in the current directory.
void WriteViewer(ConverterState& state);
