// SPDX-License-Identifier: MIT
// Writing the new viewer executable for the prepared text, with the compression and test runs.
#pragma once

#include "converter/converter_state.h"

// Turns the DocumentText in TextBuffer into NAME.EXE in the current
// directory. True when the viewer was written (whatever its compression and
// test run did); false when it was kept as it was or could not be created.
bool WriteViewer(ConverterState& state);
