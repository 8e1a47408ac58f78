// SPDX-License-Identifier: MIT
// The target of CVMAKE.EXE on DOS: DOS viewers, which it runs itself.
#include "converter/template_block_layout.h"
#include "converter/viewer_target.h"

const ViewerTarget CarriedTargets[] = {
    {"dos", "LZEXE.EXE", DosTemplateLayouts, true, false, false},
};
const uint8_t CarriedTargetCount = sizeof CarriedTargets / sizeof CarriedTargets[0];
const char UnknownTargetAdvice[] = ": CVMAKE.EXE writes DOS viewers only, use dos";
