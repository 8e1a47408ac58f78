#include "converter/viewer_target.h"

#include "converter/template_block_layout.h"

const ViewerTarget LinuxViewers = {"linux", "gzexe", LinuxTemplateLayouts, false};
const ViewerTarget DosViewers = {"dos", "LZEXE.EXE", DosTemplateLayouts, true};

const ViewerTarget* ViewerTargetNamed(const ShortString& name) {
    if (name.Length() == 0) return &LinuxViewers;
    const ViewerTarget* targets[] = {&LinuxViewers, &DosViewers};
    for (const ViewerTarget* target : targets)
        if (SameText(name, target->Name)) return target;
    return nullptr;
}
