// SPDX-License-Identifier: MIT
#include "converter/viewer_target.h"

// Letters compare without regard to case: DOS users set their variables in capitals.
const ViewerTarget* ViewerTargetNamed(const ShortString& name) {
    if (name.Length() == 0) return &CarriedTargets[0];
    ShortString wanted = UpperCaseCopy(name);
    for (uint8_t i = 0; i < CarriedTargetCount; ++i)
        if (SameText(wanted, UpperCaseCopy(MakeShortString(CarriedTargets[i].Name)))) return &CarriedTargets[i];
    return nullptr;
}
