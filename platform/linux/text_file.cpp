// The text-file line reader: a 4096-byte buffer, DOS line rules, and UTF-8
// sources transcoded to code page 437.
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/linux/cp437.h"
#include "platform/files.h"
#include "platform/linux/path_text.h"
#include "platform/linux/utf8.h"

constexpr uint32_t TextBufferBytes = 4096;
constexpr uint8_t CtrlZ = 0x1A, CarriageReturn = 13, LineFeed = 10;
constexpr int EndOfText = -1, NoCharacter = -2;
constexpr uint8_t Replacement = '?';

struct TextFile {
    int Descriptor = -1;
    uint8_t Buffer[TextBufferBytes];
    uint32_t Filled = 0, Next = 0;
    int64_t Size = 0;        // bytes as stored when the file was opened
    int64_t Unread = 0;      // bytes of those not read yet: no read goes past Size
    bool Utf8 = false;       // transcode UTF-8 sequences to CP437
    bool Failed = false;     // a read failed
    bool Exhausted = false;  // no more bytes: the end of the file, a failure or a Ctrl-Z
    int Lookahead = NoCharacter;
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

static int PeekRawByte(TextFile* file) {
    if (file->Next == file->Filled && !FillBuffer(file)) return EndOfText;
    return file->Buffer[file->Next];
}

static int NextRawByte(TextFile* file) {
    int byte = PeekRawByte(file);
    if (byte != EndOfText) ++file->Next;
    return byte;
}

// The code point of a UTF-8 sequence whose lead byte has been read, or -1
// when the bytes are no valid sequence. A byte that cannot continue the
// sequence is left unread.
static int32_t ReadCodePoint(TextFile* file, uint8_t lead) {
    uint8_t bytes[4] = {lead};
    uint8_t length = Utf8SequenceLength(lead), gathered = 1;
    for (; gathered < length; ++gathered) {
        int byte = PeekRawByte(file);
        if (byte == EndOfText || !IsUtf8Continuation(static_cast<uint8_t>(byte))) return -1;
        bytes[gathered] = static_cast<uint8_t>(byte);
        ++file->Next;
    }
    return DecodeUtf8(bytes, length);
}

// Whether the text up to its Ctrl-Z is valid UTF-8 holding a multi-byte
// sequence; bomLength is 3 when it starts with a byte order mark.
static bool HoldsUtf8(TextFile* file, uint32_t& bomLength) {
    bool multiByte = false;
    bomLength = 0;
    for (bool first = true;; first = false) {
        int byte = NextRawByte(file);
        if (byte == EndOfText || byte == CtrlZ) break;
        if (byte < 0x80) continue;
        int32_t point = ReadCodePoint(file, static_cast<uint8_t>(byte));
        if (point < 0) return false;
        if (first && point == 0xFEFF) bomLength = 3;
        multiByte = true;
    }
    return multiByte && !file->Failed;
}

static void Rewind(TextFile* file, uint32_t position) {
    file->Filled = file->Next = 0;
    file->Unread = file->Size - position;
    file->Exhausted = file->Failed = lseek(file->Descriptor, position, SEEK_SET) != static_cast<off_t>(position);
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
    uint32_t bomLength = 0;
    file->Utf8 = HoldsUtf8(file, bomLength);
    // A byte order mark is no character of the text.
    Rewind(file, file->Utf8 ? bomLength : 0);
    return file;
}

// The next character of the text, transcoded; EndOfText after the last one
// and from a Ctrl-Z on.
static int NextCharacter(TextFile* file) {
    if (file->Lookahead != NoCharacter) {
        int character = file->Lookahead;
        file->Lookahead = NoCharacter;
        return character;
    }
    int byte = NextRawByte(file);
    if (byte == EndOfText) return EndOfText;
    if (byte == CtrlZ) {
        file->Exhausted = true;
        file->Next = file->Filled;
        return EndOfText;
    }
    if (!file->Utf8 || byte < 0x80) return byte;
    int32_t point = ReadCodePoint(file, static_cast<uint8_t>(byte));
    uint8_t character = Replacement;
    if (point >= 0 && !Cp437FromCodePoint(static_cast<uint32_t>(point), character)) character = Replacement;
    return character;
}

static int PeekCharacter(TextFile* file) {
    if (file->Lookahead == NoCharacter) file->Lookahead = NextCharacter(file);
    return file->Lookahead;
}

int64_t TextFileSize(TextFile* file) { return file->Size; }

// A failed read is not the end: the next ReadTextLine reports it.
bool TextFileAtEnd(TextFile* file) { return PeekCharacter(file) == EndOfText && !file->Failed; }

bool ReadTextLine(TextFile* file, ShortString& line) {
    line = ShortString();
    for (;;) {
        int character = NextCharacter(file);
        if (character == EndOfText || character == LineFeed) break;
        if (character == CarriageReturn) {
            if (PeekCharacter(file) == LineFeed) NextCharacter(file);
            break;
        }
        // Past 255 bytes the rest of the line is skipped.
        AppendByte(line, static_cast<uint8_t>(character));
    }
    return !file->Failed;
}

void CloseTextFile(TextFile* file) {
    if (file == nullptr) return;
    close(file->Descriptor);
    free(file);
}
