// SPDX-License-Identifier: MIT
#include "platform/linux/key_decoder.h"

#include <string.h>

constexpr uint8_t EscByte = 27, CrByte = 13, LfByte = 10, DelByte = 127, BackspaceByte = 8;
// No key sequence is longer; a longer run is noise and is dropped.
constexpr uint32_t LongestSequence = 16;
constexpr char PasteStart[] = "\x1b[200~";
constexpr char PasteEnd[] = "\x1b[201~";
constexpr uint32_t PasteBracketLength = sizeof(PasteEnd) - 1;

enum class SequenceShape : uint8_t { Complete, Unfinished, Broken };

static bool IsParameterByte(uint8_t byte) { return byte >= 0x30 && byte <= 0x3F; }
static bool IsIntermediateByte(uint8_t byte) { return byte >= 0x20 && byte <= 0x2F; }
static bool IsFinalByte(uint8_t byte) { return byte >= 0x40 && byte <= 0x7E; }

// The length of the CSI or SS3 sequence at the start of bytes (bytes[1] is
// '[' or 'O'). A Broken sequence ends before the byte that broke it.
static SequenceShape MeasureSequence(const uint8_t* bytes, uint32_t count, uint32_t& length) {
    uint32_t i = 2;
    // The Linux console's function keys: ESC [ [ and one letter.
    if (bytes[1] == '[' && count > 2 && bytes[2] == '[') {
        if (count < 4) return SequenceShape::Unfinished;
        length = IsFinalByte(bytes[3]) ? 4 : 3;
        return IsFinalByte(bytes[3]) ? SequenceShape::Complete : SequenceShape::Broken;
    }
    for (; i < count && i < LongestSequence; ++i) {
        uint8_t byte = bytes[i];
        // rxvt ends its shifted keys with '$', elsewhere an intermediate byte.
        if (IsFinalByte(byte) || byte == '$') {
            length = i + 1;
            return SequenceShape::Complete;
        }
        bool allowed = IsParameterByte(byte) || (bytes[1] == '[' && IsIntermediateByte(byte));
        if (!allowed) {
            length = i;
            return SequenceShape::Broken;
        }
    }
    length = i;
    return i >= LongestSequence ? SequenceShape::Broken : SequenceShape::Unfinished;
}

static DecodeResult Produce(BiosKey& key, uint8_t code, bool extended, uint32_t& consumed, uint32_t length) {
    key.Code = code;
    key.Extended = extended;
    consumed = length;
    return DecodeResult::Key;
}

static DecodeResult Drop(uint32_t& consumed, uint32_t length) {
    consumed = length;
    return DecodeResult::Dropped;
}

static DecodeResult DecodeEscape(KeyDecoder& decoder, const uint8_t* bytes, uint32_t count, bool atEnd,
                                 BiosKey& key, uint32_t& consumed);

// ESC ESC: Alt with a key that is itself an escape sequence (ESC ESC O P is
// Alt-F1). A third ESC makes the first the Esc key, so a run of ESC bytes is
// a run of Esc keys, each decided without looking further.
static DecodeResult DecodeAltSequence(const uint8_t* bytes, uint32_t count, bool atEnd, BiosKey& key,
                                      uint32_t& consumed) {
    if (count > 2 && bytes[2] == EscByte) return Produce(key, EscByte, false, consumed, 1);
    KeyDecoder inner;
    BiosKey innerKey;
    uint32_t innerConsumed = 0;
    DecodeResult result = DecodeEscape(inner, bytes + 1, count - 1, atEnd, innerKey, innerConsumed);
    if (result == DecodeResult::NeedMore) return result;
    // The second ESC stands alone (or only starts a key of its own): two keys, the first is Esc.
    if (result == DecodeResult::Key && innerConsumed == 1) return Produce(key, EscByte, false, consumed, 1);
    BiosKey alt;
    if (result == DecodeResult::Key && AltKeyFor(innerKey, alt))
        return Produce(key, alt.Code, true, consumed, innerConsumed + 1);
    return Drop(consumed, innerConsumed + 1);
}

static DecodeResult DecodeEscape(KeyDecoder& decoder, const uint8_t* bytes, uint32_t count, bool atEnd,
                                 BiosKey& key, uint32_t& consumed) {
    if (count == 1) return atEnd ? Produce(key, EscByte, false, consumed, 1) : DecodeResult::NeedMore;
    uint8_t second = bytes[1];
    if (second == EscByte) return DecodeAltSequence(bytes, count, atEnd, key, consumed);
    BiosKey alt;
    if (second != '[' && second != 'O') {
        // Alt as an ESC prefix; an ESC before a key without an Alt form is the Esc key.
        if (AltKeyFor(BiosKey{second, false}, alt)) return Produce(key, alt.Code, true, consumed, 2);
        return Produce(key, EscByte, false, consumed, 1);
    }
    uint32_t length = 0;
    switch (MeasureSequence(bytes, count, length)) {
    case SequenceShape::Unfinished:
        if (!atEnd) return DecodeResult::NeedMore;
        if (count == 2 && second == 'O' && AltKeyFor(BiosKey{second, false}, alt))
            return Produce(key, alt.Code, true, consumed, 2);
        return Drop(consumed, count);
    case SequenceShape::Broken:
        return Drop(consumed, length);
    case SequenceShape::Complete:
        break;
    }
    if (length == PasteBracketLength && memcmp(bytes, PasteStart, length) == 0) {
        decoder.InPaste = true;
        return Drop(consumed, length);
    }
    uint8_t scan = 0;
    if (FindKeySequence(bytes, length, scan)) return Produce(key, scan, true, consumed, length);
    return Drop(consumed, length);
}

// Pasted text arrives as typed characters; its control bytes are dropped, so
// a paste can never act as Enter, Esc or any command key.
static DecodeResult DecodePaste(KeyDecoder& decoder, const uint8_t* bytes, uint32_t count, bool atEnd,
                                BiosKey& key, uint32_t& consumed) {
    uint8_t first = bytes[0];
    if (first == EscByte) {
        uint32_t compared = count < PasteBracketLength ? count : PasteBracketLength;
        if (memcmp(bytes, PasteEnd, compared) != 0) return Drop(consumed, 1);
        if (compared == PasteBracketLength) {
            decoder.InPaste = false;
            return Drop(consumed, compared);
        }
        return atEnd ? Drop(consumed, compared) : DecodeResult::NeedMore;
    }
    if (first < 32 || first == DelByte) return Drop(consumed, 1);
    return Produce(key, first, false, consumed, 1);
}

DecodeResult DecodeKey(KeyDecoder& decoder, const uint8_t* bytes, uint32_t count, bool atEnd, BiosKey& key,
                       uint32_t& consumed) {
    consumed = 0;
    if (count == 0) return DecodeResult::NeedMore;
    if (count >= DecidingByteCount) atEnd = true;
    if (decoder.InPaste) return DecodePaste(decoder, bytes, count, atEnd, key, consumed);
    uint8_t first = bytes[0];
    if (first == EscByte) {
        DecodeResult result = DecodeEscape(decoder, bytes, count, atEnd, key, consumed);
        if (result != DecodeResult::NeedMore) decoder.AfterCr = false;
        return result;
    }
    bool afterCr = decoder.AfterCr;
    decoder.AfterCr = first == CrByte;
    switch (first) {
    case 0:
        // A NUL would read as the first byte of an extended key.
        return Drop(consumed, 1);
    case LfByte:
        // A line end from a pipe or a file is Enter; CR LF is one Enter.
        if (afterCr) return Drop(consumed, 1);
        return Produce(key, CrByte, false, consumed, 1);
    case DelByte:
        return Produce(key, BackspaceByte, false, consumed, 1);
    default:
        return Produce(key, first, false, consumed, 1);
    }
}
