// DOS texts are written in the PC character set already: every source is
// taken byte for byte.
#include "platform/transcode.h"

#include <string.h>

bool NoteSourceLine(SourceEncoding&, const RawLine&) { return true; }

void TranscodeLine(const SourceEncoding&, const RawLine& raw, ShortString& line, TranscodeNotes& notes) {
    uint8_t length = raw.Length < 255 ? static_cast<uint8_t>(raw.Length) : 255;
    memcpy(line.Data + 1, raw.Data, length);
    line.Data[0] = length;
    notes.RawUsed = length;
    notes.ReplacedCount = 0;
}
