// Existence and kind of a directory entry.
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/linux/path_text.h"

static bool StatEntry(const ShortString& name, struct stat& info) {
    PathText path(name);
    return name.Length() > 0 && stat(path.Text, &info) == 0;
}

bool FileExists(const ShortString& name) {
    struct stat info;
    return StatEntry(name, info);
}

bool IsDirectory(const ShortString& name) {
    struct stat info;
    return StatEntry(name, info) && S_ISDIR(info.st_mode);
}

bool IsExecutableFile(const ShortString& name) {
    struct stat info;
    PathText path(name);
    return StatEntry(name, info) && !S_ISDIR(info.st_mode) && access(path.Text, X_OK) == 0;
}
