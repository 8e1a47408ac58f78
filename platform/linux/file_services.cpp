// SPDX-License-Identifier: MIT
// Plain file services: open, create, block reads and writes, seek, delete.
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/linux/open_without_waiting.h"
#include "platform/linux/path_text.h"

bool OpenFile(const ShortString& name, FileAccess access, FileHandle& file) {
    PathText path(name);
    int flags = access == FileAccess::Read ? O_RDONLY : access == FileAccess::Write ? O_WRONLY : O_RDWR;
    // DOS cannot open a directory as a file. Opening is how a name is found
    // to exist, and that must not wait on a FIFO of that name.
    struct stat info;
    file.Number = OpenWithoutWaiting(path.Text, flags, OpenKinds::AnyButDirectory, info);
    return file.Number >= 0;
}

bool CreateFile(const ShortString& name, FileHandle& file) {
    PathText path(name);
    file.Number = open(path.Text, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    return file.Number >= 0;
}

int32_t ReadBlock(FileHandle file, MemoryRef block, uint32_t offset, uint32_t count) {
    uint8_t* buffer = block.Bytes + offset;
    uint32_t done = 0;
    while (done < count) {
        ssize_t got = read(file.Number, buffer + done, count - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -1;
        if (got == 0) break;
        done += static_cast<uint32_t>(got);
    }
    return static_cast<int32_t>(done);
}

int32_t WriteBlock(FileHandle file, const void* buffer, uint32_t count) {
    uint32_t done = 0;
    while (done < count) {
        ssize_t put = write(file.Number, static_cast<const uint8_t*>(buffer) + done, count - done);
        if (put < 0 && errno == EINTR) continue;
        // A short count (a full disk, a file size limit) is reported as it is.
        if (put <= 0) return done > 0 ? static_cast<int32_t>(done) : -1;
        done += static_cast<uint32_t>(put);
    }
    return static_cast<int32_t>(done);
}

int32_t WriteBlock(FileHandle file, MemoryRef block, uint32_t offset, uint32_t count) {
    return WriteBlock(file, block.Bytes + offset, count);
}

bool SeekFile(FileHandle file, uint32_t position) {
    return lseek(file.Number, static_cast<off_t>(position), SEEK_SET) == static_cast<off_t>(position);
}

int64_t FileSize(FileHandle file) {
    struct stat info;
    return fstat(file.Number, &info) == 0 ? info.st_size : -1;
}

bool CloseFile(FileHandle& file) {
    if (file.Number < 0) return false;
    int result = close(file.Number);
    file.Number = -1;
    return result == 0;
}

bool DeleteFile(const ShortString& name) {
    PathText path(name);
    return unlink(path.Text) == 0;
}

// The execute bits, 0755 less the umask.
bool MakeExecutable(const ShortString& name) {
    PathText path(name);
    mode_t mask = umask(0);
    umask(mask);
    return chmod(path.Text, 0755 & ~mask) == 0;
}
