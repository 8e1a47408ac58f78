// SPDX-License-Identifier: MIT
// Terminal input bytes as BIOS keys: characters, and extended keys from the
// escape sequences of xterm and its kin, VT220, rxvt, tmux and the Linux
// console, with Alt as an ESC prefix. Pure: no terminal, no clock.
#pragma once
#include <stdint.h>

#include "platform/keyboard.h"

// How long an ESC that may begin a sequence waits for the rest before it is
// the Esc key, where no terminal tells sooner that nothing more is on its way
// (key_input.cpp): long enough for a sequence split by a slow or jittery link.
constexpr int LoneEscapeMilliseconds = 500;

// What the decoder remembers between keys.
struct KeyDecoder {
    bool InPaste = false;  // between the brackets of a bracketed paste
    bool AfterCr = false;  // the last byte was CR, so an LF right after it is no second Enter
};

enum class DecodeResult : uint8_t {
    Key,       // key holds a key made of the consumed bytes
    Dropped,   // the consumed bytes mean nothing: an unknown sequence, a control byte in a paste
    NeedMore,  // the bytes begin a sequence that has not arrived whole
};

// No key sequence is this long: with this many bytes the first key is decided.
constexpr uint32_t DecidingByteCount = 32;

// Decodes the first key of bytes[0..count). atEnd: no more bytes will come
// soon (the lone-ESC wait ran out, or the input ended), so an unfinished
// sequence is decided at once: a lone ESC is the Esc key, anything else is
// dropped. With atEnd, or with DecidingByteCount bytes or more, NeedMore is
// never the result.
DecodeResult DecodeKey(KeyDecoder& decoder, const uint8_t* bytes, uint32_t count, bool atEnd, BiosKey& key,
                       uint32_t& consumed);

// The tables (key_sequences.cpp).

// The scan code of a whole escape sequence (ESC included), false when unknown.
bool FindKeySequence(const uint8_t* bytes, uint32_t count, uint8_t& scan);
// The key that Alt with key gives, for a key that follows an ESC prefix:
// Alt-F1 to Alt-F10, Alt-0 to Alt-9 and Alt with a letter. False when the BIOS has none.
bool AltKeyFor(BiosKey key, BiosKey& alt);
