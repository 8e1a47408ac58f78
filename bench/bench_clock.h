// SPDX-License-Identifier: MIT
// The benchmarks' clock: seconds, or milliseconds, on the monotonic clock.
#pragma once
#include <time.h>

inline double Seconds() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

inline double Milliseconds() { return Seconds() * 1000; }
