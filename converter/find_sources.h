// SPDX-License-Identifier: MIT
// A pattern of the command line and its first match.
#pragma once

#include "converter/converter_state.h"

// The pattern at argument position, as the search takes it, and its first
// match in state.Search. A pattern that a ShortString cannot hold is refused
// (cut, it could match another file), and so is one that matches nothing:
// false then, after the message, the pattern counted as failed.
bool FindFirstSource(ConverterState& state, int position);
