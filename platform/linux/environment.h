// SPDX-License-Identifier: MIT
// The environment in full, for values that may be longer than a ShortString.
#pragma once

// The value of an environment variable, the name compared without regard to
// case; nullptr when it is not set.
const char* EnvironmentValue(const char* name);
