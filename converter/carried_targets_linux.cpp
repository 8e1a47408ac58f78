// SPDX-License-Identifier: MIT
// The targets of cvmake on Linux: Linux viewers, DOS viewers tested in
// DOSBox, and web pages opened by the desktop's browser.
#include "converter/template_block_layout.h"
#include "converter/viewer_target.h"

const ViewerTarget CarriedTargets[] = {
    {"linux", "gzexe", LinuxTemplateLayouts, false, false, false},
    {"dos", "LZEXE.EXE", DosTemplateLayouts, true, true, false},
    {"web", "", WebTemplateLayouts, false, false, true},
};
const uint8_t CarriedTargetCount = sizeof CarriedTargets / sizeof CarriedTargets[0];
const char UnknownTargetAdvice[] = ": use linux, dos or web";
