// SPDX-License-Identifier: MIT
// make_transcode_table OUTPUT: writes the source of CVMAKE.EXE's transcoding
// table (platform/dos/transcode_table.h) from cvmake's own transcoding on
// this machine, rules and all: every character that becomes something other
// than '?', with its bytes. A host program of the build.
#include <stdio.h>

#include <string>
#include <vector>

#include "platform/transcode.h"

// The UTF-8 form of a code point as a raw line.
static RawLine Encoded(uint32_t codePoint) {
    RawLine raw;
    uint8_t* out = raw.Data;
    // The shortest form written is two bytes, so codePoint must be 0x80 or more, as main's loop
    // has it. 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
    if (codePoint < 0x800) {
        *out++ = static_cast<uint8_t>(0xC0 | codePoint >> 6);
    } else if (codePoint < 0x10000) {
        *out++ = static_cast<uint8_t>(0xE0 | codePoint >> 12);
        *out++ = static_cast<uint8_t>(0x80 | (codePoint >> 6 & 0x3F));
    } else {
        *out++ = static_cast<uint8_t>(0xF0 | codePoint >> 18);
        *out++ = static_cast<uint8_t>(0x80 | (codePoint >> 12 & 0x3F));
        *out++ = static_cast<uint8_t>(0x80 | (codePoint >> 6 & 0x3F));
    }
    *out++ = static_cast<uint8_t>(0x80 | (codePoint & 0x3F));
    raw.Length = static_cast<uint16_t>(out - raw.Data);
    return raw;
}

int main(int argumentCount, char** arguments) {
    if (argumentCount != 2) return fprintf(stderr, "usage: make_transcode_table OUTPUT\n"), 2;
    SourceEncoding utf8;
    utf8.MultiByte = true;
    std::vector<uint32_t> characters;
    std::vector<unsigned> starts;
    std::string bytes;
    for (uint32_t codePoint = 0x80; codePoint <= 0x10FFFF; ++codePoint) {
        // Surrogates are halves of UTF-16 pairs, not characters, and have no valid UTF-8 form.
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) continue;
        // Line and notes are new for each character, so that ReplacedCount speaks of this one
        // alone.
        ShortString line;
        TranscodeNotes notes;
        TranscodeLine(utf8, Encoded(codePoint), line, notes);
        if (notes.ReplacedCount != 0) continue;
        // Both lists grow together, so an index means the same character in each; the loop leaves
        // the characters in ascending order.
        characters.push_back(codePoint);
        starts.push_back(static_cast<unsigned>(bytes.size()));
        bytes.append(reinterpret_cast<const char*>(line.Data + 1), line.Length());
    }
    // One start more than there are characters: the bytes of character i run from starts[i] up to
    // starts[i + 1], for the last one too. Lengths 1 and 2 give 0, 1, 3.
    starts.push_back(static_cast<unsigned>(bytes.size()));
    // The starts are written as uint16_t, and the last equals the total size. Checked before
    // fopen, which would empty an existing output.
    if (bytes.size() > 0xFFFF) return fprintf(stderr, "make_transcode_table: the table passes 64 KB\n"), 1;

    FILE* out = fopen(arguments[1], "w");
    if (out == nullptr) return perror(arguments[1]), 1;
    fprintf(out, "// Made by make_transcode_table from cvmake's transcoding; not to be edited.\n");
    fprintf(out, "#include \"platform/dos/transcode_table.h\"\n\n");
    fprintf(out, "const uint16_t TranscodedCount = %zu;\n", characters.size());
    fprintf(out, "CORVANE_FAR_DATA const uint32_t TranscodedCharacters[] = {");
    for (size_t i = 0; i < characters.size(); ++i) fprintf(out, "%s0x%X,", i % 10 ? " " : "\n    ", characters[i]);
    fprintf(out, "\n};\nCORVANE_FAR_DATA const uint16_t TranscodedStarts[] = {");
    for (size_t i = 0; i < starts.size(); ++i) fprintf(out, "%s%u,", i % 12 ? " " : "\n    ", starts[i]);
    fprintf(out, "\n};\nCORVANE_FAR_DATA const uint8_t TranscodedBytes[] = {");
    // By way of uint8_t, since char may be signed: 0xE9 would otherwise print as 4294967273, not
    // 233.
    for (size_t i = 0; i < bytes.size(); ++i)
        fprintf(out, "%s%u,", i % 16 ? " " : "\n    ", static_cast<unsigned>(static_cast<uint8_t>(bytes[i])));
    fprintf(out, "\n};\n");
    // Closing writes out what is still buffered, so a failure here also fails the build step.
    return fclose(out) == 0 ? 0 : 1;
}
