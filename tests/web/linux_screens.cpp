// SPDX-License-Identifier: MIT
// The Linux viewer, run in this process on a DocumentBlock with a script of
// keys, its video memory recorded at each snap: the side of the browser
// tests' comparison that the DOS tests' RunLinuxViewer is for theirs. Delays
// are skipped, and no key is ever waiting between two reads, as in a page.
//
//   web_linux_screens BLOCK CAPACITY SCRIPT DIRECTORY [ARGUMENT] > SCREENS
//
// SCRIPT: one word a line, "snap", or a BIOS key in hex (scan << 8 for an
// extended key, else the character); Esc once the script is used up.
// SCREENS: one line a screen, "column row cursor-shown blinking" and the
// 4000 bytes of video memory in hex; after the run "exit CODE" and the
// screen it left. Files the viewer writes go to DIRECTORY.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "format/document_block.h"
#include "platform/bios_video.h"
#include "platform/keyboard.h"
#include "platform/linux/service_start.h"
#include "platform/linux/test_hooks.h"
#include "platform/video_memory.h"
#include "support/viewer_services.h"
#include "viewer/run_viewer.h"
#include "viewer/viewer_state.h"

static std::vector<std::string> Script;
static size_t Next = 0;

static void PrintScreen() {
    ScreenPosition cursor = BiosCursorPosition();
    printf("%d %d %d %d ", cursor.Column, cursor.Row, CursorVisible() ? 1 : 0, BlinkEnabled() ? 1 : 0);
    for (uint16_t offset = 0; offset < VideoMemorySize; ++offset) printf("%02x", VideoMemoryByte(offset));
    printf("\n");
}

bool KeyPressed() { return false; }

BiosKey ReadKeyExt() {
    for (; Next < Script.size() && Script[Next] == "snap"; ++Next) PrintScreen();
    if (Next >= Script.size()) return BiosKey{KeyEsc, false};
    unsigned word = static_cast<unsigned>(strtoul(Script[Next++].c_str(), nullptr, 16));
    if (word > 0xFF) return BiosKey{static_cast<uint8_t>(word >> 8), true};
    return BiosKey{static_cast<uint8_t>(word), false};
}

bool InputEnded() { return false; }

static bool ReadBlock(const char* path, std::vector<uint8_t>& block) {
    FILE* file = fopen(path, "rb");
    if (file == nullptr) return false;
    bool whole = fread(block.data(), 1, block.size(), file) == block.size();
    fclose(file);
    return whole;
}

static bool ReadScript(const char* path) {
    FILE* file = fopen(path, "r");
    if (file == nullptr) return false;
    char line[64];
    while (fgets(line, sizeof line, file) != nullptr) {
        line[strcspn(line, "\r\n")] = '\0';
        if (line[0] != '\0') Script.push_back(line);
    }
    fclose(file);
    return true;
}

int main(int argumentCount, char** arguments) {
    if (argumentCount != 5 && argumentCount != 6) {
        fprintf(stderr, "usage: web_linux_screens BLOCK CAPACITY SCRIPT DIRECTORY [ARGUMENT]\n");
        return 2;
    }
    uint32_t capacity = static_cast<uint32_t>(atoi(arguments[2]));
    static std::vector<uint8_t> block(DocumentBlockSize(capacity));
    if (!ReadBlock(arguments[1], block) || !ReadScript(arguments[3]) || chdir(arguments[4]) != 0) {
        perror("web_linux_screens");
        return 2;
    }
    static char name[] = "VIEWER";
    char* viewerArguments[] = {name, argumentCount == 6 ? arguments[5] : nullptr, nullptr};
    setenv("CORVANE_DISPLAY", "vga", 1);
    SkipConsoleDelays(true);
    StartProcess(argumentCount == 6 ? 2 : 1, viewerArguments);
    StartViewerServices();
    DocumentSource source;
    source.Text = TextRefOf(block.data() + BlockText);
    source.Capacity = capacity;
    source.Settings = ReadDocumentSettings(block.data(), capacity);
    static ViewerState state;
    int code = RunViewer(state, source);
    printf("exit %d\n", code);
    PrintScreen();
    return 0;
}
