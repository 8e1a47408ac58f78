// SPDX-License-Identifier: MIT
// Opening a path without waiting in open(): a FIFO nobody writes to, or a
// device that waits for its line, would block a plain open.
#pragma once
#include <sys/stat.h>

enum class OpenKinds : unsigned char { RegularOnly, AnyButDirectory };

// The descriptor, or -1 when the path is missing, of a kind not wanted, or
// does not open. The kind is looked at before the open, so that an unwanted
// device is never opened at all, and once more through the descriptor, for a
// FIFO put in the name's place meanwhile. Reads and writes on the descriptor
// wait as usual; info is what was opened.
int OpenWithoutWaiting(const char* path, int flags, OpenKinds kinds, struct stat& info);
