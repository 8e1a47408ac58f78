// SPDX-License-Identifier: MIT
// The document's own fields in the viewer's state, shared by the run with a
// screen and the run without one.
#pragma once

#include "viewer/document_source.h"
#include "viewer/viewer_state.h"

// Text and length, left margin, title line and print permission.
void ReadDocument(ViewerState& state, const DocumentSource& document);
