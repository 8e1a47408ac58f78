// SPDX-License-Identifier: MIT
#include "converter/markdown/pc_text.h"

#include <stdint.h>

// Code points U+E080 to U+E0FF stand for the source bytes 80h to FFh: in
// UTF-8 the bytes EEh, 82h or 83h, and a continuation byte.
constexpr uint8_t PrivateLead = 0xEE;

static bool IsContinuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

// The longest piece of source the encoding check takes at once, ended before
// a byte that starts a character, so that no character is split between two.
static size_t PieceEnd(std::string_view source, size_t start) {
    size_t end = start + MaxRawLineLength;
    if (end >= source.size()) return source.size();
    for (size_t back = 0; back < 3 && IsContinuation(static_cast<uint8_t>(source[end])); ++back) --end;
    return end;
}

static RawLine RawPiece(std::string_view text) {
    RawLine raw;
    raw.Length = static_cast<uint16_t>(text.size());
    for (size_t i = 0; i < text.size(); ++i) raw.Data[i] = static_cast<uint8_t>(text[i]);
    return raw;
}

static bool HoldsHighBytes(std::string_view source) {
    for (char c : source)
        if (static_cast<uint8_t>(c) >= 0x80) return true;
    return false;
}

ParserInput MakeParserInput(std::string_view source) {
    ParserInput input;
    // Plain ASCII needs no decision: it reads alike either way.
    bool decided = !HoldsHighBytes(source);
    for (size_t start = 0; !decided && start < source.size();) {
        size_t end = PieceEnd(source, start);
        decided = NoteSourceLine(input.Encoding, RawPiece(source.substr(start, end - start)));
        start = end;
    }
    if (!input.Encoding.Invalid) {
        input.Text = source;
        return input;
    }
    input.Text.reserve(source.size() + source.size() / 4);
    for (char c : source) {
        uint8_t byte = static_cast<uint8_t>(c);
        if (byte < 0x80) {
            input.Text += c;
            continue;
        }
        input.Text += static_cast<char>(PrivateLead);
        input.Text += static_cast<char>(0x80 | (byte >> 6));
        input.Text += static_cast<char>(0x80 | (byte & 0x3F));
    }
    return input;
}

static bool IsSourceByteCharacter(std::string_view text, size_t at) {
    if (at + 2 >= text.size() || static_cast<uint8_t>(text[at]) != PrivateLead) return false;
    uint8_t second = static_cast<uint8_t>(text[at + 1]);
    return (second == 0x82 || second == 0x83) && IsContinuation(static_cast<uint8_t>(text[at + 2]));
}

static char SourceByte(std::string_view text, size_t at) {
    return static_cast<char>(((text[at + 1] & 0x03) << 6) | (text[at + 2] & 0x3F));
}

static bool IsPlainByte(char c) {
    uint8_t byte = static_cast<uint8_t>(c);
    return (byte >= 32 && byte < 127) || byte == '\t';
}

// One multi-byte character, transcoded as a UTF-8 text file's; returns where it ended.
static size_t TranscodeCharacter(std::string_view text, size_t at, std::string& pc,
                                 std::vector<ReplacedCharacter>* replaced) {
    size_t start = at++;
    while (at < text.size() && IsContinuation(static_cast<uint8_t>(text[at]))) ++at;
    SourceEncoding utf8;
    utf8.MultiByte = true;
    ShortString line;
    TranscodeNotes notes;
    TranscodeLine(utf8, RawPiece(text.substr(start, at - start)), line, notes);
    pc.append(reinterpret_cast<const char*>(line.Data + 1), line.Length());
    if (replaced != nullptr && notes.ReplacedCount > 0) replaced->push_back({notes.ReplacedCharacter[0], start});
    return at;
}

std::string PcText(std::string_view text, const SourceEncoding& source, std::vector<ReplacedCharacter>* replaced) {
    std::string pc;
    AppendPcText(pc, text, source, replaced);
    return pc;
}

void AppendPcText(std::string& pc, std::string_view text, const SourceEncoding& source,
                  std::vector<ReplacedCharacter>* replaced) {
    pc.reserve(pc.size() + text.size());
    for (size_t at = 0; at < text.size();) {
        // Plain ASCII, the most of any text, goes on as one run.
        size_t plain = at;
        while (plain < text.size() && IsPlainByte(text[plain])) ++plain;
        pc.append(text.data() + at, plain - at);
        at = plain;
        if (at == text.size()) break;
        if (static_cast<uint8_t>(text[at]) < 0x80) {
            pc += '?';  // a control byte
            ++at;
        } else if (source.Invalid && IsSourceByteCharacter(text, at)) {
            pc += SourceByte(text, at);
            at += 3;
        } else {
            at = TranscodeCharacter(text, at, pc, replaced);
        }
    }
}
