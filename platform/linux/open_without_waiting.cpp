// SPDX-License-Identifier: MIT
// Opening a path without waiting in open(), its kind checked before and after.
#include "platform/linux/open_without_waiting.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/linux/descriptor_control.h"

// The path is opened with O_NONBLOCK so that open() itself returns at once, and the flag is
// cleared again before the caller gets the descriptor.
static bool Wanted(const struct stat& info, OpenKinds kinds) {
    return kinds == OpenKinds::RegularOnly ? S_ISREG(info.st_mode) : !S_ISDIR(info.st_mode);
}

int OpenWithoutWaiting(const char* path, int flags, OpenKinds kinds, struct stat& info) {
    if (stat(path, &info) != 0 || !Wanted(info, kinds)) return -1;
    int descriptor = open(path, flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0) return -1;
    int modes = DescriptorControl(descriptor, F_GETFL);
    // Only O_NONBLOCK is taken out of the modes read back, so other status flags the caller
    // passed, such as O_APPEND, stay set.
    if (fstat(descriptor, &info) != 0 || !Wanted(info, kinds) || modes < 0 ||
        DescriptorControl(descriptor, F_SETFL, modes & ~O_NONBLOCK) != 0) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}
