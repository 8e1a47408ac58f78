// SPDX-License-Identifier: MIT
// The text-file line reader on POSIX files: opening only a regular file, and
// the reads under the shared line rules (platform/shared/text_reader.h).
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/linux/open_without_waiting.h"
#include "platform/linux/path_text.h"
#include "platform/shared/text_reader.h"

int32_t ReadTextBytes(int32_t handle, uint8_t* buffer, uint32_t count) {
    ssize_t got;
    do got = read(handle, buffer, count);
    while (got < 0 && errno == EINTR);
    return static_cast<int32_t>(got);
}

bool RewindTextHandle(int32_t handle) { return lseek(handle, 0, SEEK_SET) == 0; }

TextFile* OpenTextFile(const ShortString& name) {
    PathText path(name);
    // A device or a FIFO may never end: only a regular file is read.
    struct stat info;
    int descriptor = OpenWithoutWaiting(path.Text, O_RDONLY, OpenKinds::RegularOnly, info);
    if (descriptor < 0) return nullptr;
    TextFile* file = static_cast<TextFile*>(malloc(sizeof(TextFile)));
    if (file == nullptr) {
        close(descriptor);
        return nullptr;
    }
    StartTextFile(file, descriptor, info.st_size);
    return file;
}

void CloseTextFile(TextFile* file) {
    if (file == nullptr) return;
    close(file->Handle);
    free(file);
}
