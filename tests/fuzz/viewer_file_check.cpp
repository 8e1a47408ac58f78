// SPDX-License-Identifier: MIT
#include "viewer_file_check.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "format/document_block.h"
#include "fuzz_check.h"

// Checks a finished viewer file against its target's template layouts, aborting through FUZZ_CHECK
// on the first broken rule. CheckViewerFile first turns a web page back into a binary image, so
// that one set of checks serves both kinds of viewer. The file's size alone picks the layout, and
// the checks on marker, settings and padding all rest on that choice.
bool IsViewerName(const ViewerTarget& target, const std::string& name) {
    const std::string extension = target.WebPage ? ".html" : ".EXE";
    size_t size = extension.size();
    return name.size() >= size && name.compare(name.size() - size, size, extension) == 0;
}

// NUL is ruled out first because strchr would find the string's own terminator and give 64, which
// does not fit in six bits.
static uint8_t Base64Value(char digit) {
    const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const char* found = digit != '\0' ? strchr(digits, digit) : nullptr;
    FUZZ_CHECK(found != nullptr, "a page whose block is not base64");
    return static_cast<uint8_t>(found - digits);
}

// A page as the image it was made from: its block, in base64 in the page,
// decoded in place. Pages of no template's size stay as they are.
static std::string PageImage(const ViewerTarget& target, const std::string& page) {
    for (uint32_t i = 0; i < CapacityClassCount; ++i) {
        const TemplateLayout& layout = target.Layouts[i];
        // Base64 rounds up to whole groups: a block of 100 bytes takes 102 / 3 * 4 = 136
        // characters.
        uint32_t blockBytes = BlockText + CapacityOf(layout.CapacityClass) + 3, encoded = (blockBytes + 2) / 3 * 4;
        if (layout.CapacityClass == 0 || page.size() != layout.StoredLength - BlockText - 3 + encoded) continue;
        uint32_t blockStart = layout.HeadLength - BlockText;
        std::string block;
        for (uint32_t p = blockStart; p < blockStart + encoded; p += 4) {
            uint32_t group = 0;
            for (uint32_t k = 0; k < 4; ++k)
                group = group << 6 | (page[p + k] == '=' ? 0 : Base64Value(page[p + k]));
            for (int shift = 16; shift >= 0; shift -= 8) block += static_cast<char>(group >> shift & 0xFF);
        }
        // Each '=' was decoded as zero bits, so up to two surplus bytes are cut here. The image
        // then measures StoredLength + capacity, the size CheckViewerImage looks for.
        block.resize(blockBytes);
        return page.substr(0, blockStart) + block + page.substr(blockStart + encoded);
    }
    return page;
}

static void CheckViewerImage(const ViewerTarget& target, const std::string& name, const std::string& bytes) {
    for (uint32_t i = 0; i < CapacityClassCount; ++i) {
        const TemplateLayout& layout = target.Layouts[i];
        uint32_t capacity = CapacityOf(layout.CapacityClass);
        if (layout.CapacityClass == 0 || bytes.size() != layout.StoredLength + capacity) continue;
        const uint8_t* image = reinterpret_cast<const uint8_t*>(bytes.data());
        FUZZ_CHECK(memcmp(image + layout.HeadLength - BlockMarkerLength, BlockMarker, BlockMarkerLength) == 0,
                   "a viewer without its marker in place");
        DocumentSettings settings = ReadDocumentSettings(image + layout.HeadLength - BlockText, capacity);
        // The stored length is the text length plus one, so 0 must be refused before the
        // subtraction below can wrap.
        FUZZ_CHECK(settings.StoredLength >= 1 && settings.StoredLength - 1u <= capacity,
                   "a stored length outside the viewer's buffer");
        uint32_t textLength = settings.StoredLength - 1u;
        // The text must not fit the preceding layout: if that one holds 1000 bytes, a text of 1000
        // fails here and 1001 passes.
        FUZZ_CHECK(i == 0 || textLength > CapacityOf(target.Layouts[i - 1].CapacityClass),
                   "a viewer larger than its text needs");
        const uint8_t* padding = image + layout.HeadLength + textLength;
        for (uint32_t p = 0; p < capacity - textLength; ++p)
            FUZZ_CHECK(padding[p] == ' ', "a text buffer not padded with spaces");
        FUZZ_CHECK(settings.LeftMargin <= 79, "an indent past column 79");
        return;
    }
    // Reached only when no layout in use matches the size. The name is printed here because the
    // check's message does not carry it.
    fprintf(stderr, "%s: %zu bytes\n", name.c_str(), bytes.size());
    FUZZ_CHECK(false, "a viewer of no template's size: a partial viewer");
}

void CheckViewerFile(const ViewerTarget& target, const std::string& name, const std::string& bytes) {
    CheckViewerImage(target, name, target.WebPage ? PageImage(target, bytes) : bytes);
}
