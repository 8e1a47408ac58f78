// SPDX-License-Identifier: MIT
// The key decoder on arbitrary terminal input, fed as the keyboard feeds it:
// into a buffer of 64 bytes, in pieces whose sizes the first input byte
// chooses. Its contract: a decoded key or a dropped run consumes at least one
// byte and no more than it was given; "need more" consumes nothing and comes
// only while more bytes may follow and fewer than 32 are waiting; inside a
// bracketed paste no control key and no extended key comes out.
#include <stdint.h>
#include <string.h>

#include "fuzz_check.h"
#include "platform/linux/key_decoder.h"

constexpr uint32_t BufferSize = 64;
constexpr uint32_t DecidingCount = 32;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    uint32_t piece = data[0] % BufferSize + 1;
    const uint8_t* input = data + 1;
    size_t remaining = size - 1;

    KeyDecoder decoder;
    uint8_t bytes[BufferSize];
    uint32_t count = 0;
    // Every turn consumes a byte or takes bytes in, so the input runs out.
    for (size_t turns = 0; count > 0 || remaining > 0; ++turns) {
        FUZZ_CHECK(turns <= 4 * size + 4, "the decoder makes no progress");
        uint32_t room = BufferSize - count;
        uint32_t taken = static_cast<uint32_t>(remaining < piece ? remaining : piece);
        if (taken > room) taken = room;
        memcpy(bytes + count, input, taken);
        count += taken, input += taken, remaining -= taken;
        bool atEnd = remaining == 0;

        bool inPaste = decoder.InPaste;
        BiosKey key;
        uint32_t consumed = 99;
        DecodeResult result = DecodeKey(decoder, bytes, count, atEnd, key, consumed);
        if (result == DecodeResult::NeedMore) {
            FUZZ_CHECK(consumed == 0, "need more consumed bytes");
            FUZZ_CHECK(!atEnd, "need more at the end of the input");
            FUZZ_CHECK(count < DecidingCount, "need more with 32 bytes or more waiting");
            FUZZ_CHECK(count < BufferSize, "need more with the buffer full");
            continue;
        }
        FUZZ_CHECK(consumed >= 1 && consumed <= count, "consumed outside the bytes given");
        if (result == DecodeResult::Key && inPaste) {
            FUZZ_CHECK(!key.Extended, "an extended key inside a paste");
            FUZZ_CHECK(key.Code >= 32 && key.Code != 127, "a control key inside a paste");
        }
        count -= consumed;
        memmove(bytes, bytes + consumed, count);
    }
    return 0;
}
