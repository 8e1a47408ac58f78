// Source text into code page 437 through the C library's iconv, one
// character at a time, so that what each character becomes can be checked.
#include <iconv.h>
#include <locale.h>

#include "platform/linux/utf8.h"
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

// The iconv descriptor, opened at first use. Its plain-text stand-ins come
// from the tables of the C.UTF-8 locale whatever locale the user has chosen,
// so that every machine transcodes a text alike; without that locale the
// current one serves, and without iconv every multi-byte character becomes '?'.
struct Transcoder {
    bool Opened = false;
    bool Usable = false;
    iconv_t Descriptor = nullptr;
    locale_t Locale = nullptr;
};

static Transcoder SourceTranscoder;

static Transcoder& OpenTranscoder() {
    Transcoder& transcoder = SourceTranscoder;
    if (!transcoder.Opened) {
        transcoder.Descriptor = iconv_open("CP437//TRANSLIT", "UTF-8");
        transcoder.Usable = transcoder.Descriptor != reinterpret_cast<iconv_t>(-1);
        transcoder.Locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        transcoder.Opened = true;
    }
    return transcoder;
}

// What one valid multi-byte character becomes in code page 437, stored in
// result: its byte count (0 for a character that stands for nothing, such as
// a byte order mark), or -1 when it has neither a byte nor a stand-in.
static int ConvertCharacter(Transcoder& transcoder, const uint8_t* bytes, uint8_t length, char (&result)[32]) {
    if (!transcoder.Usable) return -1;
    char* in = reinterpret_cast<char*>(const_cast<uint8_t*>(bytes));
    char* out = result;
    size_t inLeft = length, outLeft = sizeof result;
    if (iconv(transcoder.Descriptor, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1) || inLeft != 0) {
        iconv(transcoder.Descriptor, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
        return -1;
    }
    return static_cast<int>(out - result);
}

// The control bytes steer the document text (line ends, style codes, TABs,
// menu markers); '<' and '>' steer its preparation as target brackets, and
// the stand-ins of arrows and angle brackets ("<-", "->", "<") would add
// brackets the author never wrote.
static bool IsSteeringByte(uint8_t byte) { return byte < 32 || byte == 127 || byte == '<' || byte == '>'; }

// Appends what a multi-byte character becomes, or '?' when it has nothing to
// become or would become a byte that steers the document.
static void AppendCharacter(Transcoder& transcoder, ShortString& line, const uint8_t* bytes, uint8_t length,
                            TranscodeNotes& notes) {
    char result[32];
    int count = ConvertCharacter(transcoder, bytes, length, result);
    bool refused = count < 0;
    for (int i = 0; i < count; ++i) refused = refused || IsSteeringByte(static_cast<uint8_t>(result[i]));
    if (refused) {
        AppendByte(line, Replacement);
        notes.ReplacedAt[notes.ReplacedCount] = line.Length();
        notes.ReplacedCharacter[notes.ReplacedCount++] = static_cast<uint32_t>(DecodeUtf8(bytes, length));
        return;
    }
    for (int i = 0; i < count; ++i) AppendByte(line, static_cast<uint8_t>(result[i]));
}

void TranscodeLine(const SourceEncoding& encoding, const RawLine& raw, ShortString& line, TranscodeNotes& notes) {
    line = ShortString();
    notes.ReplacedCount = 0;
    if (encoding.Invalid || !encoding.MultiByte) {
        for (uint16_t at = 0; at < raw.Length && line.Length() < MaxLineLength; ++at) AppendByte(line, raw.Data[at]);
        notes.RawUsed = line.Length();
        return;
    }
    Transcoder& transcoder = OpenTranscoder();
    locale_t previous = transcoder.Locale != nullptr ? uselocale(transcoder.Locale) : nullptr;
    uint16_t at = 0;
    for (; at < raw.Length && line.Length() < MaxLineLength;) {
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
        AppendCharacter(transcoder, line, raw.Data + at, length, notes);
        at += length;
    }
    notes.RawUsed = at;
    if (previous != nullptr) uselocale(previous);
}
