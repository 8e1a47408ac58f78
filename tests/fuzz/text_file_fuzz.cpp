// The text-file line reader and its UTF-8 transcoding on arbitrary file
// bytes, against line rules applied to the raw bytes: lines end at CR, CR LF
// or a lone LF, a Ctrl-Z ends the text, a line keeps its first 255 bytes. A
// file taken byte for byte gives exactly those lines. A transcoded file (valid
// UTF-8 holding a multi-byte sequence) gives as many lines, and the control
// bytes of each are the ones its raw line holds: no character of more than
// one byte may become a byte that steers the document.
#include <stdint.h>

#include <string>
#include <vector>

#include "format/short_string.h"
#include "fuzz_check.h"
#include "platform/files.h"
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
            line += byte;
            pending = true;
        }
    }
    if (pending) lines.push_back(line);
    return lines;
}

// Strict UTF-8: no overlong form, no surrogate, nothing past U+10FFFF.
static bool IsUtf8WithMultiByte(const std::string& text) {
    bool multiByte = false;
    for (size_t i = 0; i < text.size();) {
        uint8_t lead = static_cast<uint8_t>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                      : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        uint32_t point = lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            uint8_t next = static_cast<uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            point = point << 6 | (next & 0x3F);
        }
        static const uint32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < Smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
        multiByte = true;
        i += length;
    }
    return multiByte;
}

static std::string ControlBytes(const std::string& line) {
    std::string controls;
    for (char byte : line)
        if (static_cast<uint8_t>(byte) < 32 || byte == 127) controls += byte;
    return controls;
}

static std::vector<std::string> ReadLines(const std::string& path, size_t inputSize) {
    TextFile* file = OpenTextFile(MakeShortString(path.c_str()));
    FUZZ_CHECK(file != nullptr, "a regular file could not be opened");
    std::vector<std::string> lines;
    while (!TextFileAtEnd(file)) {
        FUZZ_CHECK(lines.size() <= inputSize, "more lines than bytes");
        ShortString line;
        FUZZ_CHECK(ReadTextLine(file, line), "a read from a regular file failed");
        lines.emplace_back(reinterpret_cast<const char*>(line.Data + 1), line.Length());
    }
    CloseTextFile(file);
    return lines;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ScratchDirectory directory("corvane-fuzz-");
    static const std::string path = directory.Path("source.txt");
    std::string bytes(reinterpret_cast<const char*>(data), size);
    FUZZ_CHECK(WriteFileText(path, bytes), "the scratch file could not be written");
    std::vector<std::string> lines = ReadLines(path, size);

    std::string text = bytes.substr(0, bytes.find(CtrlZ));
    bool transcoded = IsUtf8WithMultiByte(text);
    // A byte order mark is no character of a UTF-8 text.
    if (transcoded && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    std::vector<std::string> raw = RawLines(text);
    FUZZ_CHECK(lines.size() == raw.size(), "the line count differs from the raw line ends");
    for (size_t i = 0; i < lines.size(); ++i) {
        FUZZ_CHECK(lines[i].size() <= LineLimit, "a line of more than 255 bytes");
        if (!transcoded) {
            FUZZ_CHECK(lines[i] == raw[i].substr(0, LineLimit), "a line read byte for byte differs");
            continue;
        }
        std::string controls = ControlBytes(lines[i]), rawControls = ControlBytes(raw[i]);
        if (lines[i].size() < LineLimit)
            FUZZ_CHECK(controls == rawControls, "transcoding made or lost a control byte");
        else
            FUZZ_CHECK(rawControls.compare(0, controls.size(), controls) == 0, "transcoding made a control byte");
    }
    return 0;
}
