// SPDX-License-Identifier: MIT
// The web viewer's build steps between the linker and the template build:
//
//   make_web_template blank MODULE OUT CAPACITY
//       Writes the linked module with its DocumentBlock set to zeros. The
//       page copies the document's block into linear memory before the
//       run, so the template's spaces need not travel in every page, and
//       wasm-opt drops the zeros.
//   make_web_template payload OUT GLUE FONT MODULE
//       Writes what the page's loader unpacks: the glue's length and the
//       font's length (32 bits each, little-endian), the glue, the font and
//       the module.
//   make_web_template page OUT PAGE PACKED CAPACITY
//       Writes the web template of one capacity: the page with the packed
//       viewer in base64 at @VIEWER@, and at @DOCUMENT@ the DocumentBlock
//       with the template values, as raw bytes. The template build finds it
//       there as in every viewer build; the converter writes the block of a
//       document in its place, in base64.
//
// A build tool that runs on the build machine, not product code: it uses the
// C library's files and the standard containers directly.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "format/document_block.h"
#include "format/template_layout.h"

using Bytes = std::vector<uint8_t>;

static bool ReadWholeFile(const char* path, Bytes& bytes) {
    FILE* file = fopen(path, "rb");
    if (!file) return false;
    bytes.clear();
    uint8_t buffer[65536];
    size_t count;
    while ((count = fread(buffer, 1, sizeof buffer, file)) > 0) bytes.insert(bytes.end(), buffer, buffer + count);
    bool ok = ferror(file) == 0;
    fclose(file);
    return ok;
}

static bool WriteWholeFile(const char* path, const Bytes& bytes) {
    FILE* file = fopen(path, "wb");
    if (!file) return false;
    bool ok = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return fclose(file) == 0 && ok;
}

static int Fail(const char* what, const char* path) {
    fprintf(stderr, "make_web_template: %s: %s\n", path, what);
    return 1;
}

static int Blank(const char* modulePath, const char* outPath, uint32_t capacity) {
    Bytes module;
    if (!ReadWholeFile(modulePath, module)) return Fail("cannot read", modulePath);
    uint16_t capacityClass = static_cast<uint16_t>(capacity / 100);
    TemplateLayout layout;
    if (const char* problem = MeasureTemplate(module.data(), module.size(), capacityClass, layout))
        return Fail(problem, modulePath);
    uint32_t blockStart = layout.HeadLength - BlockText;
    memset(module.data() + blockStart, 0, DocumentBlockSize(capacity));
    return WriteWholeFile(outPath, module) ? 0 : Fail("cannot write", outPath);
}

static void AppendWord(Bytes& bytes, uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(word >> shift));
}

static int Payload(const char* outPath, const char* gluePath, const char* fontPath, const char* modulePath) {
    Bytes glue, font, module;
    if (!ReadWholeFile(gluePath, glue)) return Fail("cannot read", gluePath);
    if (!ReadWholeFile(fontPath, font)) return Fail("cannot read", fontPath);
    if (!ReadWholeFile(modulePath, module)) return Fail("cannot read", modulePath);
    Bytes payload;
    AppendWord(payload, static_cast<uint32_t>(glue.size()));
    AppendWord(payload, static_cast<uint32_t>(font.size()));
    payload.insert(payload.end(), glue.begin(), glue.end());
    payload.insert(payload.end(), font.begin(), font.end());
    payload.insert(payload.end(), module.begin(), module.end());
    return WriteWholeFile(outPath, payload) ? 0 : Fail("cannot write", outPath);
}

static std::string Base64(const Bytes& bytes) {
    constexpr char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t group = bytes[i] << 16;
        if (i + 1 < bytes.size()) group |= bytes[i + 1] << 8;
        if (i + 2 < bytes.size()) group |= bytes[i + 2];
        text += Digits[group >> 18 & 63];
        text += Digits[group >> 12 & 63];
        text += i + 1 < bytes.size() ? Digits[group >> 6 & 63] : '=';
        text += i + 2 < bytes.size() ? Digits[group & 63] : '=';
    }
    return text;
}

// The DocumentBlock as a freshly built viewer holds it: margin 0, the
// template length, the marker, a buffer of spaces and the template colours.
static Bytes TemplateDocumentBlock(uint32_t capacity) {
    Bytes block(DocumentBlockSize(capacity), ' ');
    memcpy(block.data() + BlockMarkerStart, BlockMarker, BlockMarkerLength);
    DocumentSettings settings;
    settings.LeftMargin = 0;
    settings.StoredLength = TemplateStoredLength;
    settings.Colours = TemplateColours;
    WriteDocumentSettings(block.data(), capacity, settings);
    return block;
}

static int Page(const char* outPath, const char* pagePath, const char* packedPath, uint32_t capacity) {
    Bytes page, packed;
    if (!ReadWholeFile(pagePath, page)) return Fail("cannot read", pagePath);
    if (!ReadWholeFile(packedPath, packed)) return Fail("cannot read", packedPath);
    std::string text(page.begin(), page.end());
    size_t viewer = text.find("@VIEWER@");
    if (viewer == std::string::npos) return Fail("no @VIEWER@ in the page", pagePath);
    text.replace(viewer, 8, Base64(packed));
    size_t document = text.find("@DOCUMENT@");
    if (document == std::string::npos) return Fail("no @DOCUMENT@ in the page", pagePath);
    Bytes out(text.begin(), text.begin() + document);
    Bytes block = TemplateDocumentBlock(capacity);
    out.insert(out.end(), block.begin(), block.end());
    out.insert(out.end(), text.begin() + document + 10, text.end());
    return WriteWholeFile(outPath, out) ? 0 : Fail("cannot write", outPath);
}

int main(int argumentCount, char** arguments) {
    if (argumentCount == 5 && strcmp(arguments[1], "blank") == 0)
        return Blank(arguments[2], arguments[3], static_cast<uint32_t>(atoi(arguments[4])));
    if (argumentCount == 6 && strcmp(arguments[1], "payload") == 0)
        return Payload(arguments[2], arguments[3], arguments[4], arguments[5]);
    if (argumentCount == 6 && strcmp(arguments[1], "page") == 0)
        return Page(arguments[2], arguments[3], arguments[4], static_cast<uint32_t>(atoi(arguments[5])));
    fprintf(stderr, "usage: make_web_template blank MODULE OUT CAPACITY\n"
                    "       make_web_template payload OUT GLUE FONT MODULE\n"
                    "       make_web_template page OUT PAGE PACKED CAPACITY\n");
    return 2;
}
