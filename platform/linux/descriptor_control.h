// SPDX-License-Identifier: MIT
// fcntl as the plain system call. The C library's wrapper also handles
// commands the programs never give (owners, duplicates with close-on-exec
// on old kernels), and in musl, which the static viewers carry, that is
// 400 bytes of every document.
#pragma once
#include <sys/syscall.h>
#include <unistd.h>

inline int DescriptorControl(int descriptor, int command, long argument = 0) {
    return static_cast<int>(syscall(SYS_fcntl, descriptor, command, argument));
}
