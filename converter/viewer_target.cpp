#include "converter/viewer_target.h"

const ViewerTarget* ViewerTargetNamed(const ShortString& name) {
    if (name.Length() == 0) return &CarriedTargets[0];
    for (uint8_t i = 0; i < CarriedTargetCount; ++i)
        if (SameText(name, CarriedTargets[i].Name)) return &CarriedTargets[i];
    return nullptr;
}
