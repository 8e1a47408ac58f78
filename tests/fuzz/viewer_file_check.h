// SPDX-License-Identifier: MIT
// Whether a file a conversion wrote is a whole viewer of its target: the
// size of one of the target's templates with its capacity, the marker in
// place, the stored length inside the buffer, the smallest class that holds
// the text, the buffer padded with spaces and an indent of at most 79. A web
// page's block, in base64 in the page, is decoded and checked the same way.
// A broken rule aborts (fuzz_check.h).
#pragma once
#include <string>

#include "converter/viewer_target.h"

// The name the target's viewers end in: .EXE, or .html for a web page.
bool IsViewerName(const ViewerTarget& target, const std::string& name);
void CheckViewerFile(const ViewerTarget& target, const std::string& name, const std::string& bytes);
