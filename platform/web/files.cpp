// SPDX-License-Identifier: MIT
// Files of the web viewer: a page reaches no file system. The one file the
// viewer writes, "Send to file", becomes a download under the name typed;
// no file exists to be read, so the overwrite question never comes.
#include "platform/files.h"

#include "platform/web/web_platform.h"

// The one download under way: the viewer writes one file at a time.
constexpr int32_t DownloadHandle = 1;

bool OpenFile(const ShortString&, FileAccess, FileHandle& file) {
    file.Number = -1;
    return false;
}

// Nothing has a name on a page: the viewer never meets a device there.
EntryKind KindOfEntry(const ShortString&) { return EntryKind::Missing; }

bool CreateFile(const ShortString& name, FileHandle& file) {
    file.Number = GlueDownloadBegin(&name.Data[1], name.Length()) ? DownloadHandle : -1;
    return file.Number == DownloadHandle;
}

int32_t WriteBlock(FileHandle file, const void* buffer, uint32_t count) {
    if (file.Number != DownloadHandle) return -1;
    return GlueDownloadWrite(buffer, count) ? static_cast<int32_t>(count) : -1;
}

bool CloseFile(FileHandle& file) {
    if (file.Number != DownloadHandle) return false;
    file.Number = -1;
    return GlueDownloadEnd();
}
