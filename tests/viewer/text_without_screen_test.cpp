// SPDX-License-Identifier: MIT
// The document's text written to standard output where no screen is shown:
// the edges of menu markers and style codes, read within the text buffer.
#include <stdio.h>
#include <unistd.h>

#include "support/scratch_files.h"
#include "viewer/text_without_screen.h"
#include "viewer_fixture.h"

class TextWithoutScreen : public ViewerTest {
protected:
    // ShowWithoutScreen on the bytes, its standard output caught in a file.
    int Show(const std::string& text, std::string& output) {
        fflush(stdout);
        std::string path = Directory.Path("out");
        FILE* file = fopen(path.c_str(), "w");
        int saved = dup(STDOUT_FILENO);
        dup2(fileno(file), STDOUT_FILENO);
        State = std::make_unique<ViewerState>();
        Document = MakeDocument(text);
        int code = ShowWithoutScreen(*State, Document);
        dup2(saved, STDOUT_FILENO);
        close(saved);
        fclose(file);
        output = ReadFileText(path);
        return code;
    }

    ScratchDirectory Directory{"text_without_screen_test."};
};

TEST_F(TextWithoutScreen, MarkersAndStylesAtTheEdges) {
    struct Case { const char* name; std::string text, output; };
    const Case cases[] = {
        {"title line alone", "f", ""},
        {"empty title line", "f\r", ""},
        {"marker as the last byte", "fT\rx\x0f", "x"},
        {"digits up to the end", "fT\rx\x0f" "12", "x"},
        {"last line without CR", "fT\rab\rcd", "ab\ncd"},
        // As on screen: a style code after the marker ends what is hidden.
        {"style code after the marker", "fT\r\x0f\x06" "12\r", "12\n"},
        {"digits before the marker stay", "fT\r7\x0f" "3x\r", "7x\n"},
    };
    for (const Case& c : cases) {
        std::string output;
        EXPECT_EQ(Show(c.text, output), 0) << c.name;
        EXPECT_EQ(output, c.output) << c.name;
    }
}
