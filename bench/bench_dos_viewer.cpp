// SPDX-License-Identifier: MIT
// The DOS viewer: the size of each class's template (the executable without
// its text buffer) beside the aim of 17872 bytes and the ceiling of 20480
// that the template build guards, and the deepest use of its stack. A class
// 630 build whose start-up paints the stack and reads the paint back at the
// end (STACKUSE.BIN) runs in DOSBox through the deepest paths: find and
// repeat, the help box, the menus, sending to a file and the printer that
// is not there. Fails when the linker's stack is not at least 25 % above
// the deepest use.
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <string>

#include "converter/template_block_layout.h"
#include "dos/dosbox_session.h"
#include "format/document_block.h"
#include "support/scratch_files.h"

constexpr uint32_t TemplateAim = 17872, TemplateCeiling = 20480;
constexpr uint8_t ScanF1 = 59, ScanHome = 71, ScanEnd = 79, ScanPgDn = 81, ScanAlt1 = 120;

// A document that may go to a file: menus, style codes, tabs and words to
// find, up to nearly the class's 63000 bytes.
static std::string Document() {
    std::string text = "f  Stack benchmark\r";
    for (int line = 1; text.size() < 62000; ++line) {
        text.append("Line ").append(std::to_string(line));
        text.append("\tof \x06" "text\x05 with a needle and \x10more\x11 words");
        if (line < 5) text.append(" ").append(std::to_string(line)).append("\x0f").append(std::to_string(line * 300));
        text.append("\r");
    }
    return text;
}

static DosKeys DeepKeys() {
    DosKeys keys;
    keys.Extended(ScanPgDn).Extended(ScanEnd).Extended(ScanHome).Extended(ScanAlt1).Text("2");
    keys.Extended(ScanF1).Text("x");
    keys.Text("f").Text("needle").Enter().Text("r").Text("/").Text("MORE").Enter().Text("n").Char(12);
    keys.Text("pfwy").Text("WHOLE.TXT").Enter();
    keys.Text("pfsn").Text("SCREEN.TXT").Enter();
    keys.Text("pp").Text("w");
    return keys.Text("q");
}

static bool Run(const std::string& command) {
    int status = system(command.c_str());
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int main() {
    printf("DOS viewer templates (aim at most %u bytes, ceiling %u):\n", TemplateAim, TemplateCeiling);
    for (const TemplateLayout& layout : DosTemplateLayouts)
        printf("  class %3u: %u bytes%s\n", layout.CapacityClass, layout.StoredLength,
               layout.StoredLength > TemplateAim ? "  (over the aim)" : "");

    ScratchDirectory directory("corvane-bench-dos-");
    WriteFileText(directory.Path("doc.txt"), Document());
    if (!Run(std::string(STAMP_DOCUMENT) + " " + STACK_PROBE_VIEWER + " " + directory.Path("doc.txt") + " " +
             directory.Path("CVSTACK.EXE") + " --capacity 63000")) {
        printf("  the stack probe could not be stamped: benchmark broken\n");
        return 1;
    }
    DosBoxSession session;
    session.AddFile("CVSTACK.EXE", directory.Path("CVSTACK.EXE"));
    session.AddRun("C:\\CVSTACK.EXE", DeepKeys());
    if (!session.Run()) {
        printf("  DOSBox: %s: benchmark broken\n", session.Failure().c_str());
        return 1;
    }
    std::string depth = session.DriveFile("STACKUSE.BIN");
    if (depth.size() != 2) {
        printf("  no stack report: benchmark broken\n");
        return 1;
    }
    unsigned deepest = static_cast<uint8_t>(depth[0]) | static_cast<uint8_t>(depth[1]) << 8;
    unsigned spare = (DOS_VIEWER_STACK - deepest) * 100 / deepest;
    bool enough = DOS_VIEWER_STACK * 4 >= deepest * 5;
    printf("DOS viewer stack: deepest use %u bytes; the linker's stack is %u bytes, %u %% above it%s\n", deepest,
           DOS_VIEWER_STACK, spare, enough ? "" : "  (less than 25 %: too small)");
    return enough ? 0 : 1;
}
