// SPDX-License-Identifier: MIT
#include "platform/shared/text_reader.h"

#include <string.h>

#include "format/byte_search.h"

constexpr uint8_t CtrlZ = 0x1A, CarriageReturn = 13, LineFeed = 10;
constexpr int EndOfText = -1;

void StartTextFile(TextFile* file, int32_t handle, int64_t size) {
    file->Handle = handle;
    file->Filled = file->Next = 0;
    file->Size = file->Unread = size;
    file->Failed = file->Exhausted = false;
}

static bool FillBuffer(TextFile* file) {
    if (file->Exhausted || file->Unread == 0) return false;
    uint32_t wanted = file->Unread < TextBufferBytes ? static_cast<uint32_t>(file->Unread) : TextBufferBytes;
    int32_t got = ReadTextBytes(file->Handle, file->Buffer, wanted);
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

int64_t TextFileSize(TextFile* file) { return file->Size; }

// While the buffer holds every byte read so far, the file starts again from
// the buffer, without a rewind and a read of the system: the converter's
// first pass on DOS reads one line only.
bool RestartTextFile(TextFile* file) {
    if (!file->Failed && file->Filled > 0 && file->Unread + file->Filled == file->Size) {
        file->Next = 0;
        file->Exhausted = false;
        return true;
    }
    file->Filled = file->Next = 0;
    file->Unread = file->Size;
    file->Exhausted = file->Failed = !RewindTextHandle(file->Handle);
    return !file->Failed;
}

// A failed read is not the end: the next ReadTextLine reports it.
bool TextFileAtEnd(TextFile* file) { return PeekByte(file) == EndOfText && !file->Failed; }

constexpr uint8_t LineEndings[] = {CarriageReturn, LineFeed, CtrlZ};

// The bytes of a line are found in the buffer in one run up to its end and
// copied as one block.
bool ReadTextLine(TextFile* file, RawLine& line) {
    line.Length = 0;
    line.Skipped = 0;
    for (;;) {
        if (file->Next == file->Filled && !FillBuffer(file)) break;
        const uint8_t* bytes = file->Buffer;
        uint32_t start = file->Next, filled = file->Filled;
        uint32_t at = start + FirstOfBytes(bytes + start, filled - start, LineEndings, sizeof LineEndings);
        // Past the room of a raw line the rest of the line is skipped.
        uint32_t room = MaxRawLineLength - line.Length, run = at - start < room ? at - start : room;
        memcpy(line.Data + line.Length, bytes + start, run);
        line.Length = static_cast<uint16_t>(line.Length + run);
        line.Skipped += at - start - run;
        file->Next = at;
        if (at == filled) continue;
        uint8_t byte = bytes[at];
        if (byte == CtrlZ) {
            PeekByte(file);  // the end of the text
            break;
        }
        ++file->Next;
        if (byte == CarriageReturn && PeekByte(file) == LineFeed) ++file->Next;
        break;
    }
    return !file->Failed;
}
