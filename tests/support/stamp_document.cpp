// SPDX-License-Identifier: MIT
// stamp_document: writes a prepared document into a viewer build the way the
// converter does, so that tests and the demo can make viewers without it.
//
//   stamp_document VIEWER_BUILD DOCUMENT_TEXT_FILE OUTPUT
//                  [--margin N] [--colours TITLE,MAIN,HIGHLIGHT] [--capacity BYTES]
//
// The text file holds DocumentText as it is (CR line ends, tabs, style codes,
// menu markers) and goes into the text buffer byte for byte, followed by
// spaces. The build's capacity is read from its name (cvviewNNN holds NNN x
// 100 bytes) unless --capacity gives it. Colours default to set 0, margin to 0.
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "format/colour_sets.h"
#include "format/document_block.h"

static const char Usage[] =
    "usage: stamp_document VIEWER_BUILD DOCUMENT_TEXT_FILE OUTPUT"
    " [--margin N] [--colours TITLE,MAIN,HIGHLIGHT] [--capacity BYTES]\n";

static int Fail(const std::string& message) {
    fprintf(stderr, "stamp_document: %s\n", message.c_str());
    return 1;
}

static bool ReadWholeFile(const char* path, std::vector<uint8_t>& bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

// A whole decimal or 0x-hexadecimal number from 0 to limit.
static bool ParseValue(const std::string& text, unsigned long limit, unsigned long& value) {
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    char* end = nullptr;
    errno = 0;
    value = strtoul(text.c_str(), &end, 0);
    return errno == 0 && *end == '\0' && value <= limit;
}

static bool ParseColours(const std::string& text, ColourSet& colours) {
    unsigned long values[3];
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        size_t comma = i < 2 ? text.find(',', start) : text.size();
        if (comma == std::string::npos || !ParseValue(text.substr(start, comma - start), 255, values[i])) return false;
        start = comma + 1;
    }
    colours = {static_cast<TextAttr>(values[0]), static_cast<TextAttr>(values[1]), static_cast<TextAttr>(values[2])};
    return true;
}

// cvviewNNN, the name the build gives each capacity class.
static bool CapacityFromName(const std::string& path, uint32_t& capacity) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    const std::string prefix = "cvview";
    unsigned long capacityClass = 0;
    if (name.compare(0, prefix.size(), prefix) != 0 || !ParseValue(name.substr(prefix.size()), 630, capacityClass))
        return false;
    capacity = CapacityOf(static_cast<uint16_t>(capacityClass));
    return capacity > 0;
}

// An unpatched block: the marker, the template length word, a buffer of
// spaces and the template colours right after it. Checking all of them makes
// a wrong capacity or a stray marker an error instead of a corrupt file.
static bool IsTemplateBlock(const std::vector<uint8_t>& image, size_t marker, uint32_t capacity) {
    if (marker < BlockMarkerStart || BlockStartOf(marker) + DocumentBlockSize(capacity) > image.size()) return false;
    if (memcmp(image.data() + marker, BlockMarker, BlockMarkerLength) != 0) return false;
    const uint8_t* block = image.data() + BlockStartOf(marker);
    DocumentSettings settings = ReadDocumentSettings(block, capacity);
    if (settings.StoredLength != TemplateStoredLength || settings.Colours.Title != TemplateColours.Title ||
        settings.Colours.Main != TemplateColours.Main || settings.Colours.Highlight != TemplateColours.Highlight)
        return false;
    const uint8_t* buffer = block + BlockText;
    for (uint32_t i = 0; i < capacity; ++i)
        if (buffer[i] != ' ') return false;
    return true;
}

int main(int argumentCount, char** arguments) {
    if (argumentCount < 4) {
        fputs(Usage, stderr);
        return 1;
    }
    const char* buildPath = arguments[1];
    const char* textPath = arguments[2];
    const char* outputPath = arguments[3];
    DocumentSettings settings;
    settings.Colours = ColourSetFor(0);
    uint32_t capacity = 0;
    for (int i = 4; i < argumentCount; ++i) {
        std::string option = arguments[i];
        if (i + 1 >= argumentCount) return Fail("missing value after " + option);
        std::string value = arguments[++i];
        unsigned long number = 0;
        if (option == "--margin" && ParseValue(value, 255, number)) settings.LeftMargin = static_cast<uint8_t>(number);
        else if (option == "--colours" && ParseColours(value, settings.Colours)) continue;
        else if (option == "--capacity" && ParseValue(value, LargestCapacity, number) && number > 0)
            capacity = static_cast<uint32_t>(number);
        else return Fail("bad option " + option + " " + value);
    }
    if (capacity == 0 && !CapacityFromName(buildPath, capacity))
        return Fail(std::string("cannot tell the capacity of ") + buildPath + " from its name; give --capacity");

    std::vector<uint8_t> image, text;
    if (!ReadWholeFile(buildPath, image)) return Fail(std::string("cannot read ") + buildPath);
    if (!ReadWholeFile(textPath, text)) return Fail(std::string("cannot read ") + textPath);
    if (text.size() > capacity)
        return Fail(std::string(textPath) + " holds " + std::to_string(text.size()) +
                    " bytes, more than the build's capacity of " + std::to_string(capacity));

    size_t marker = 0;
    for (;; ++marker) {
        if (marker + BlockMarkerLength > image.size())
            return Fail(std::string("no unpatched DocumentBlock of capacity ") + std::to_string(capacity) + " in " +
                        buildPath);
        if (IsTemplateBlock(image, marker, capacity)) break;
    }

    uint8_t* block = image.data() + BlockStartOf(marker);
    memcpy(block + BlockText, text.data(), text.size());
    memset(block + BlockText + text.size(), ' ', capacity - text.size());
    settings.StoredLength = static_cast<uint16_t>(text.size() + 1);
    WriteDocumentSettings(block, capacity, settings);

    std::ofstream output(outputPath, std::ios::binary | std::ios::trunc);
    output.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    output.close();
    if (!output) return Fail(std::string("cannot write ") + outputPath);
    if (chmod(outputPath, 0755) != 0) return Fail(std::string("cannot make ") + outputPath + " executable");
    return 0;
}
