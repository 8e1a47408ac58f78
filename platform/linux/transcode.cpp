// SPDX-License-Identifier: MIT
// What one character becomes in code page 437, from the C library's iconv:
// CP437//TRANSLIT, one character at a time, so that the rules of
// platform/shared/source_transcoding.cpp can check each.
#include <iconv.h>
#include <locale.h>
#include <string.h>

#include "platform/shared/character_transcoding.h"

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

int TranscodeCharacter(const uint8_t* bytes, uint8_t length, int32_t, uint8_t* out) {
    Transcoder& transcoder = OpenTranscoder();
    if (!transcoder.Usable) return -1;
    locale_t previous = transcoder.Locale != nullptr ? uselocale(transcoder.Locale) : nullptr;
    char* in = reinterpret_cast<char*>(const_cast<uint8_t*>(bytes));
    char result[32];
    char* end = result;
    size_t inLeft = length, outLeft = sizeof result;
    bool converted = iconv(transcoder.Descriptor, &in, &inLeft, &end, &outLeft) != static_cast<size_t>(-1) && inLeft == 0;
    if (!converted) iconv(transcoder.Descriptor, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    if (previous != nullptr) uselocale(previous);
    int count = static_cast<int>(end - result);
    if (!converted || count > CharacterRoom) return -1;
    memcpy(out, result, count);
    return count;
}
