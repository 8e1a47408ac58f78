// SPDX-License-Identifier: MIT
// The text-file line reader and the transcoding of its lines on arbitrary
// file bytes, against line rules applied to the bytes: lines end at CR, CR LF
// or a lone LF, a Ctrl-Z ends the text, a raw line keeps its first 1020
// bytes. The file is transcoded when those raw lines are valid UTF-8 holding
// a multi-byte sequence (a sequence cut with a full raw line is no fault). A
// file taken byte for byte gives each raw line's first 255 bytes; a
// transcoded line holds at most 255 bytes, and its steering bytes (controls,
// '<' and '>') are the ones its raw line holds: no character of more than one
// byte may become a byte that steers the document.
#include <stdint.h>

#include <algorithm>
#include <string>
#include <vector>

#include "format/short_string.h"
#include "fuzz_check.h"
#include "platform/files.h"
#include "platform/transcode.h"
#include "support/scratch_files.h"

constexpr char CtrlZ = 0x1A;
constexpr size_t LineLimit = 255;

static std::vector<std::string> RawLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    bool pending = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char byte = text[i];
        if (byte == '\r' || byte == '\n') {
            if (byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.push_back(line);
            line.clear();
            pending = false;
        } else {
            if (line.size() < MaxRawLineLength) line += byte;
            pending = true;
        }
    }
    if (pending) lines.push_back(line);
    return lines;
}

// Strict UTF-8: no overlong form, no surrogate, nothing past U+10FFFF. A
// sequence that runs past the end of a full raw line was cut with it.
// invalid is set by a line that is no UTF-8, multiByte by one that holds a
// multi-byte sequence.
static void CheckUtf8(const std::string& text, bool& invalid, bool& multiByte) {
    for (size_t i = 0; i < text.size();) {
        uint8_t lead = static_cast<uint8_t>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                      : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
        if (length != 0 && i + length > text.size() && text.size() == MaxRawLineLength) return;
        bool valid = length != 0 && i + length <= text.size();
        uint32_t point = lead & (0x7F >> length);
        for (size_t k = 1; valid && k < length; ++k) {
            uint8_t next = static_cast<uint8_t>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            point = point << 6 | (next & 0x3F);
        }
        static const uint32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!valid || point < Smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            invalid = true;
            return;
        }
        multiByte = true;
        i += length;
    }
}

static std::string SteeringBytes(const std::string& line) {
    std::string steering;
    for (char byte : line)
        if (static_cast<uint8_t>(byte) < 32 || byte == 127 || byte == '<' || byte == '>') steering += byte;
    return steering;
}

// The lines read twice, as the converter does: the encoding is decided from
// the first pass, and the second pass must read the same lines.
static std::vector<RawLine> ReadRawLines(const std::string& path, size_t inputSize, SourceEncoding& encoding) {
    TextFile* file = OpenTextFile(MakeShortString(path.c_str()));
    FUZZ_CHECK(file != nullptr, "a regular file could not be opened");
    std::vector<RawLine> lines;
    while (!TextFileAtEnd(file)) {
        FUZZ_CHECK(lines.size() <= inputSize, "more lines than bytes");
        lines.emplace_back();
        FUZZ_CHECK(ReadTextLine(file, lines.back()), "a read from a regular file failed");
        NoteSourceLine(encoding, lines.back());
    }
    FUZZ_CHECK(RestartTextFile(file), "the file could not be read again");
    for (const RawLine& first : lines) {
        RawLine again;
        FUZZ_CHECK(!TextFileAtEnd(file) && ReadTextLine(file, again), "the second pass ended early");
        FUZZ_CHECK(again.Length == first.Length && std::equal(again.Data, again.Data + again.Length, first.Data),
                   "the second pass read another line");
    }
    FUZZ_CHECK(TextFileAtEnd(file), "the second pass read more lines");
    CloseTextFile(file);
    return lines;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ScratchDirectory directory("corvane-fuzz-");
    static const std::string path = directory.Path("source.txt");
    std::string bytes(reinterpret_cast<const char*>(data), size);
    FUZZ_CHECK(WriteFileText(path, bytes), "the scratch file could not be written");
    SourceEncoding encoding;
    std::vector<RawLine> lines = ReadRawLines(path, size, encoding);

    std::vector<std::string> raw = RawLines(bytes.substr(0, bytes.find(CtrlZ)));
    FUZZ_CHECK(lines.size() == raw.size(), "the line count differs from the raw line ends");
    bool invalid = false, multiByte = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        FUZZ_CHECK(std::string(reinterpret_cast<const char*>(lines[i].Data), lines[i].Length) == raw[i],
                   "a raw line differs from the file's bytes");
        CheckUtf8(raw[i], invalid, multiByte);
    }
    bool transcoded = multiByte && !invalid;
    FUZZ_CHECK(transcoded == (encoding.MultiByte && !encoding.Invalid), "the encoding was decided wrongly");
    for (size_t i = 0; i < lines.size(); ++i) {
        ShortString transcodedLine;
        TranscodeNotes notes;
        TranscodeLine(encoding, lines[i], transcodedLine, notes);
        std::string line(reinterpret_cast<const char*>(transcodedLine.Data + 1), transcodedLine.Length());
        if (!transcoded) {
            FUZZ_CHECK(line == raw[i].substr(0, LineLimit), "a line taken byte for byte differs");
            continue;
        }
        std::string steering = SteeringBytes(line), rawSteering = SteeringBytes(raw[i]);
        if (line.size() < LineLimit)
            FUZZ_CHECK(steering == rawSteering, "transcoding made or lost a steering byte");
        else
            FUZZ_CHECK(rawSteering.compare(0, steering.size(), steering) == 0, "transcoding made a steering byte");
    }
    return 0;
}
