// SPDX-License-Identifier: MIT
// The BIOS keyboard over the key descriptor: bytes are read as they come,
// through poll, and decoded into keys; the wait for a key blocks.
#include <errno.h>
#include <poll.h>
#include <unistd.h>

#include "platform/console.h"
#include "platform/linux/escape_sequences.h"
#include "platform/linux/key_decoder.h"
#include "platform/linux/key_input.h"
#include "platform/keyboard.h"
#include "platform/linux/signals.h"
#include "platform/linux/test_hooks.h"

struct KeyInput {
    int Descriptor = STDIN_FILENO;
    KeyDecoder Decoder;
    uint8_t Bytes[64] = {};  // read, not yet decoded
    uint32_t ByteCount = 0;
    bool Closed = false;     // the descriptor has reported its end
    bool Ended = false;      // every key before the end has been read
    bool HasWaitingKey = false;
    BiosKey WaitingKey;      // decoded by KeyPressed, not yet read
    bool AsksTerminal = false;  // the descriptor is a terminal that answers status reports
    bool ReportAsked = false;   // a status report has been asked for and not yet answered
    uint32_t WholeCount = 0;    // the first bytes, sent before an answer: no more of their keys will come
};

// Bytes are left undecoded only while the decoder asks for more, which it
// never does once it holds DecidingByteCount of them; so every read has room,
// and a read that gives nothing is the end of the input, never a full buffer.
static_assert(sizeof(KeyInput::Bytes) >= DecidingByteCount, "a full key buffer must decide");

static KeyInput Input;

void SetKeyInputDescriptor(int descriptor) { Input = KeyInput{}; Input.Descriptor = descriptor; }

void SetKeyTerminal(int descriptor) {
    SetKeyInputDescriptor(descriptor);
    Input.AsksTerminal = true;
}

// The answer to a status report: ESC [, one digit, n.
constexpr uint32_t ReportAnswerLength = 4;

static bool IsReportAnswer(const uint8_t* bytes) {
    return bytes[0] == 0x1B && bytes[1] == '[' && bytes[2] >= '0' && bytes[2] <= '9' && bytes[3] == 'n';
}

// Takes the answer out of the bytes read; what came before it is whole.
static void TakeReportAnswer() {
    for (uint32_t i = 0; i + ReportAnswerLength <= Input.ByteCount; ++i) {
        if (!IsReportAnswer(Input.Bytes + i)) continue;
        Input.ByteCount -= ReportAnswerLength;
        for (uint32_t j = i; j < Input.ByteCount; ++j) Input.Bytes[j] = Input.Bytes[j + ReportAnswerLength];
        Input.WholeCount = i;
        Input.ReportAsked = false;
        return;
    }
}

static void AskForReport() {
    if (!Input.AsksTerminal || Input.ReportAsked) return;
    constexpr uint32_t length = sizeof StatusReportQuery - 1;
    Input.ReportAsked = write(Input.Descriptor, StatusReportQuery, length) == static_cast<ssize_t>(length);
}

bool InputEnded() { return Input.Ended; }

static bool TakenAsTyped = false;

void TakeKeysAsTyped(bool typed) { TakenAsTyped = typed; }

bool KeysFromTerminal() { return TakenAsTyped || isatty(Input.Descriptor) == 1; }

enum class FillResult : uint8_t { Read, TimedOut, Interrupted };

// Waits up to timeout milliseconds (-1: without limit) and reads what is there.
static FillResult FillBytes(int timeout) {
    pollfd wanted[2] = {{Input.Descriptor, POLLIN, 0}, {SignalWakeDescriptor(), POLLIN, 0}};
    int ready = poll(wanted, 2, timeout);
    if (ready < 0 && errno == EINTR) return FillResult::Interrupted;
    if (ready == 0) return FillResult::TimedOut;
    if (wanted[1].revents != 0) {
        DrainSignalWake();
        if (wanted[0].revents == 0) return FillResult::Interrupted;
    }
    ssize_t got = ready < 0 ? -1 : read(Input.Descriptor, Input.Bytes + Input.ByteCount,
                                        sizeof(Input.Bytes) - Input.ByteCount);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return FillResult::Interrupted;
    // End of a pipe or file, a terminal hung up (EIO), or a descriptor that cannot be read.
    if (got <= 0) Input.Closed = true;
    else Input.ByteCount += static_cast<uint32_t>(got);
    if (Input.ReportAsked) TakeReportAnswer();
    return FillResult::Read;
}

// Decodes the first key of the bytes read, dropping what means nothing.
static bool DecodeBytes(bool atEnd, BiosKey& key) {
    while (Input.ByteCount > 0) {
        uint32_t consumed = 0;
        // Bytes known whole are decided among themselves: a lone ESC before
        // the answer is the Esc key, whatever came after the answer.
        bool whole = Input.WholeCount > 0;
        uint32_t count = whole ? Input.WholeCount : Input.ByteCount;
        DecodeResult result = DecodeKey(Input.Decoder, Input.Bytes, count, atEnd || whole, key, consumed);
        if (result == DecodeResult::NeedMore) return false;
        Input.WholeCount -= consumed < Input.WholeCount ? consumed : Input.WholeCount;
        Input.ByteCount -= consumed;
        for (uint32_t i = 0; i < Input.ByteCount; ++i) Input.Bytes[i] = Input.Bytes[i + consumed];
        if (result == DecodeResult::Key) return true;
    }
    return false;
}

// The next key. Without mayBlock it returns false when no key has arrived;
// with it, false only at the end of the input.
static bool NextKey(bool mayBlock, BiosKey& key) {
    bool timedOut = false;
    for (;;) {
        if (DecodeBytes(Input.Closed || timedOut, key)) return true;
        if (Input.Closed) return false;
        timedOut = false;
        int timeout = 0;
        if (Input.ByteCount > 0) {
            // The start of a sequence: the rest is on its way, or the ESC was
            // a key of its own, which the terminal's answer tells where it answers.
            AskForReport();
            timeout = LoneEscapeMilliseconds;
        } else if (mayBlock) {
            // Nothing waits: the screen is brought up to date, then the wait gives the processor away.
            ConsoleSyncBeforeWait();
            timeout = -1;
        }
        FillResult result = FillBytes(timeout);
        if (result == FillResult::TimedOut) {
            if (Input.ByteCount == 0) return false;
            timedOut = true;
        }
        // An interrupted wait (a resize, a continue after a stop) goes round
        // again, so the sync above repaints before the wait goes on.
    }
}

bool KeyPressed() {
    if (Input.HasWaitingKey) return true;
    Input.HasWaitingKey = NextKey(false, Input.WaitingKey);
    return Input.HasWaitingKey;
}

BiosKey ReadKeyExt() {
    BiosKey key;
    if (Input.HasWaitingKey) {
        key = Input.WaitingKey;
        Input.HasWaitingKey = false;
    } else if (!NextKey(true, key)) {
        Input.Ended = true;
        key = BiosKey{KeyEsc, false};
    }
    return key;
}
