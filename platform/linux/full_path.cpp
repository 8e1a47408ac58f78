// SPDX-License-Identifier: MIT
// Full-path expansion: absolute, '.' and '..' resolved by the text alone
// (links are not followed), the real case kept.
#include <limits.h>
#include <string.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/linux/path_text.h"

constexpr unsigned PathBytes = PATH_MAX + 256;

// Appends the components of path to result, which holds an absolute path
// without a trailing '/' (empty for the root).
static void AddComponents(char* result, size_t& length, const char* path) {
    while (*path != '\0') {
        while (*path == '/') ++path;
        const char* end = path;
        while (*end != '\0' && *end != '/') ++end;
        size_t size = static_cast<size_t>(end - path);
        if (size == 2 && path[0] == '.' && path[1] == '.') {
            while (length > 0 && result[length - 1] != '/') --length;
            if (length > 0) --length;
        } else if (size > 0 && !(size == 1 && path[0] == '.') && length + 1 + size < PathBytes) {
            result[length++] = '/';
            memcpy(result + length, path, size);
            length += size;
        }
        path = end;
    }
}

bool FullPath(const ShortString& name, ShortString& fullPath) {
    PathText given(name);
    char result[PathBytes];
    size_t length = 0;
    if (given.Text[0] != '/') {
        char current[PathBytes];
        // A current directory that cannot be named leaves the name as given.
        if (getcwd(current, sizeof current) == nullptr) {
            fullPath = name;
            return true;
        }
        AddComponents(result, length, current);
    }
    AddComponents(result, length, given.Text);
    if (length == 0) result[length++] = '/';
    if (length > 255) return false;
    result[length] = '\0';
    fullPath = MakeShortString(result);
    return true;
}
