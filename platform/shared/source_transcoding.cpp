// SPDX-License-Identifier: MIT
// The source transcoding every implementation keeps alike: the decision,
// once per file, whether a source is UTF-8, and the rules for what its
// characters may become; only the step for one character is the
// implementation's (character_transcoding.h).
#include <string.h>

#include "platform/shared/character_transcoding.h"
#include "platform/shared/utf8.h"
#include "platform/transcode.h"

constexpr uint8_t Replacement = '?';
constexpr uint8_t MaxLineLength = 255;

enum class Sequence : uint8_t { Valid, Invalid, Cut };

// The UTF-8 sequence that starts at raw.Data[at] with a byte of 128 or more;
// length is set when it is valid. A sequence that runs past the end of a raw
// line that filled its room was cut there by the reader: the line's rest is
// skipped, so it is no fault of the text.
static Sequence ExamineSequence(const RawLine& raw, uint16_t at, uint8_t& length) {
    length = Utf8SequenceLength(raw.Data[at]);
    if (length == 0) return Sequence::Invalid;
    if (at + length > raw.Length) return raw.Length == MaxRawLineLength ? Sequence::Cut : Sequence::Invalid;
    return DecodeUtf8(raw.Data + at, length) >= 0 ? Sequence::Valid : Sequence::Invalid;
}

// A byte sequence that is no UTF-8 decides it: the source is taken byte for byte.
bool NoteSourceLine(SourceEncoding& encoding, const RawLine& raw) {
    for (uint16_t at = 0; at < raw.Length;) {
        if (raw.Data[at] < 0x80) {
            ++at;
            continue;
        }
        uint8_t length = 0;
        switch (ExamineSequence(raw, at, length)) {
        case Sequence::Invalid: encoding.Invalid = true; return true;
        case Sequence::Cut: return false;
        case Sequence::Valid: encoding.MultiByte = true; at += length; break;
        }
    }
    return false;
}

// The control bytes steer the document text (line ends, style codes, TABs,
// menu markers); '<' and '>' steer its preparation as target brackets, and
// the stand-ins of arrows and angle brackets ("<-", "->", "<") would add
// brackets the author never wrote.
static bool IsSteeringByte(uint8_t byte) { return byte < 32 || byte == 127 || byte == '<' || byte == '>'; }

// Appends what a multi-byte character becomes; '?', noted, when it has
// nothing to become, becomes '?' anyway, or would become a byte that steers
// the document.
static void AppendCharacter(ShortString& line, const uint8_t* bytes, uint8_t length, TranscodeNotes& notes) {
    int32_t codePoint = DecodeUtf8(bytes, length);
    uint8_t result[CharacterRoom];
    int count = TranscodeCharacter(bytes, length, codePoint, result);
    bool refused = count < 0 || (count == 1 && result[0] == Replacement);
    for (int i = 0; i < count; ++i) refused = refused || IsSteeringByte(result[i]);
    if (refused) {
        AppendByte(line, Replacement);
        notes.ReplacedAt[notes.ReplacedCount] = line.Length();
        notes.ReplacedCharacter[notes.ReplacedCount++] = static_cast<uint32_t>(codePoint);
        return;
    }
    for (int i = 0; i < count; ++i) AppendByte(line, result[i]);
}

void TranscodeLine(const SourceEncoding& encoding, const RawLine& raw, ShortString& line, TranscodeNotes& notes) {
    line = ShortString();
    notes.ReplacedCount = 0;
    uint16_t at = 0;
    if (encoding.Invalid || !encoding.MultiByte) {
        uint8_t length = raw.Length < MaxLineLength ? static_cast<uint8_t>(raw.Length) : MaxLineLength;
        memcpy(line.Data + 1, raw.Data, length);
        line.Data[0] = length;
        notes.RawUsed = length;
        return;
    }
    while (at < raw.Length && line.Length() < MaxLineLength) {
        uint8_t byte = raw.Data[at];
        if (byte < 0x80) {
            AppendByte(line, byte);
            ++at;
            continue;
        }
        uint8_t length = 0;
        Sequence sequence = ExamineSequence(raw, at, length);
        if (sequence == Sequence::Cut) break;
        if (sequence == Sequence::Invalid) {
            AppendByte(line, Replacement);
            ++at;
            continue;
        }
        AppendCharacter(line, raw.Data + at, length, notes);
        at += length;
    }
    notes.RawUsed = at;
}
