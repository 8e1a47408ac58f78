// SPDX-License-Identifier: MIT
// The fuzz targets' one way to report a broken rule: the message and the
// input's size on standard error, then abort, which libFuzzer keeps as a
// crash and the replay reports as a failed test.
#pragma once
#include <stdio.h>
#include <stdlib.h>

#define FUZZ_CHECK(condition, message)                                                        \
    do {                                                                                      \
        if (!(condition)) {                                                                   \
            fprintf(stderr, "%s:%d: %s (%s)\n", __FILE__, __LINE__, message, #condition);     \
            abort();                                                                          \
        }                                                                                     \
    } while (false)
