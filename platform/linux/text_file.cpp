// The text-file line reader on POSIX files: opening only a regular file, and
// the reads under the shared line rules (platform/shared/text_reader.h).
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/linux/path_text.h"
#include "platform/shared/text_reader.h"

int32_t ReadTextBytes(int32_t handle, uint8_t* buffer, uint32_t count) {
    ssize_t got;
    do got = read(handle, buffer, count);
    while (got < 0 && errno == EINTR);
    return static_cast<int32_t>(got);
}

bool RewindTextHandle(int32_t handle) { return lseek(handle, 0, SEEK_SET) == 0; }

// A device or a FIFO may never end, or block the open itself: only a regular
// file is opened. The first look keeps devices from being opened at all; the
// open does not wait (a FIFO put in the name's place meanwhile), and what was
// opened is looked at once more.
static int OpenRegularFile(const char* path, int64_t& size) {
    struct stat info;
    if (stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    int descriptor = open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0) return -1;
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(descriptor);
        return -1;
    }
    size = info.st_size;
    return descriptor;
}

TextFile* OpenTextFile(const ShortString& name) {
    PathText path(name);
    int64_t size = 0;
    int descriptor = OpenRegularFile(path.Text, size);
    if (descriptor < 0) return nullptr;
    TextFile* file = static_cast<TextFile*>(malloc(sizeof(TextFile)));
    if (file == nullptr) {
        close(descriptor);
        return nullptr;
    }
    StartTextFile(file, descriptor, size);
    return file;
}

void CloseTextFile(TextFile* file) {
    if (file == nullptr) return;
    close(file->Handle);
    free(file);
}
