// The targets of cvmake on Linux: Linux viewers, and DOS viewers tested in DOSBox.
#include "converter/template_block_layout.h"
#include "converter/viewer_target.h"

const ViewerTarget CarriedTargets[] = {
    {"linux", "gzexe", LinuxTemplateLayouts, false, false},
    {"dos", "LZEXE.EXE", DosTemplateLayouts, true, true},
};
const uint8_t CarriedTargetCount = sizeof CarriedTargets / sizeof CarriedTargets[0];
const char UnknownTargetAdvice[] = ": use linux or dos";
