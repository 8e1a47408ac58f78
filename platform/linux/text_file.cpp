// The text-file line reader: a 4096-byte buffer and DOS line rules; lines
// come as they are stored.
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/linux/path_text.h"

constexpr uint32_t TextBufferBytes = 4096;
constexpr uint8_t CtrlZ = 0x1A, CarriageReturn = 13, LineFeed = 10;
constexpr int EndOfText = -1;

struct TextFile {
    int Descriptor = -1;
    uint8_t Buffer[TextBufferBytes];
    uint32_t Filled = 0, Next = 0;
    int64_t Size = 0;        // bytes as stored when the file was opened
    int64_t Unread = 0;      // bytes of those not read yet: no read goes past Size
    bool Failed = false;     // a read failed
    bool Exhausted = false;  // no more bytes: the end of the file, a failure or a Ctrl-Z
};

static bool FillBuffer(TextFile* file) {
    if (file->Exhausted || file->Unread == 0) return false;
    size_t wanted = file->Unread < TextBufferBytes ? static_cast<size_t>(file->Unread) : TextBufferBytes;
    ssize_t got;
    do got = read(file->Descriptor, file->Buffer, wanted);
    while (got < 0 && errno == EINTR);
    if (got <= 0) {
        file->Failed = got < 0;
        file->Exhausted = true;
        return false;
    }
    file->Filled = static_cast<uint32_t>(got);
    file->Next = 0;
    file->Unread -= got;
    return true;
}

// The next byte, left unread; EndOfText after the last one and from a Ctrl-Z on.
static int PeekByte(TextFile* file) {
    if (file->Next == file->Filled && !FillBuffer(file)) return EndOfText;
    if (file->Buffer[file->Next] == CtrlZ) {
        file->Exhausted = true;
        file->Next = file->Filled;
        return EndOfText;
    }
    return file->Buffer[file->Next];
}

static int NextByte(TextFile* file) {
    int byte = PeekByte(file);
    if (byte != EndOfText) ++file->Next;
    return byte;
}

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
    *file = TextFile();
    file->Descriptor = descriptor;
    file->Size = file->Unread = size;
    return file;
}

int64_t TextFileSize(TextFile* file) { return file->Size; }

bool RestartTextFile(TextFile* file) {
    file->Filled = file->Next = 0;
    file->Unread = file->Size;
    file->Exhausted = file->Failed = lseek(file->Descriptor, 0, SEEK_SET) != 0;
    return !file->Failed;
}

// A failed read is not the end: the next ReadTextLine reports it.
bool TextFileAtEnd(TextFile* file) { return PeekByte(file) == EndOfText && !file->Failed; }

bool ReadTextLine(TextFile* file, RawLine& line) {
    line.Length = 0;
    for (;;) {
        int byte = NextByte(file);
        if (byte == EndOfText || byte == LineFeed) break;
        if (byte == CarriageReturn) {
            if (PeekByte(file) == LineFeed) ++file->Next;
            break;
        }
        // Past the room of a raw line the rest of the line is skipped.
        if (line.Length < MaxRawLineLength) line.Data[line.Length++] = static_cast<uint8_t>(byte);
    }
    return !file->Failed;
}

void CloseTextFile(TextFile* file) {
    if (file == nullptr) return;
    close(file->Descriptor);
    free(file);
}
