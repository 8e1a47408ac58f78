// SPDX-License-Identifier: MIT
// The viewer where nothing it draws would be seen (no screen is shown):
// standard output takes text, or leads where no screen can be shown.
#pragma once

#include "viewer/document_source.h"
#include "viewer/viewer_state.h"

// After the colour option's check (its message and exit code 1 as always),
// a document that may be sent to a file (title line 'f') writes its text to
// a standard output that is a file or a pipe, as the page shows its
// characters, and the exit code is 0 (1, and a line on standard error, when
// the text could not be written whole). Any other document, and every
// document where standard output takes no text, is refused with one line on
// standard error and exit code 1. Both lines begin with the program's name.
int ShowWithoutScreen(ViewerState& state, const DocumentSource& document);
