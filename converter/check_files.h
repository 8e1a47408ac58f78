// SPDX-License-Identifier: MIT
// cvmake --check: the files of every pattern prepared and reported on, for
// an author's editor or build; nothing is written and nothing asked.
#pragma once

#include "converter/converter_state.h"

// Every match of every pattern operand, prepared with the settings of the
// command line; its warnings and errors go to standard error. The files
// with errors, and the patterns that match nothing, count as failed.
void CheckFiles(ConverterState& state);
