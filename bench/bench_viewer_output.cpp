// Terminal output of the viewer: the bytes it sends for one line down, one
// line up and one page down in a 63000-byte document, the time from start to
// the first full screen, the time a lone Esc takes to end it, and the size of a stripped viewer build without its
// text buffer, beside the state record the viewer keeps on its stack. Runs
// the viewer in a pseudo-terminal.
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "bench_clock.h"
#include "pty_screen.h"
#include "viewer/viewer_state.h"

constexpr size_t DocumentBytes = 63000;
constexpr long TextBufferOfSmallestBuild = 10000;
constexpr int QuietMilliseconds = 200;

// Lines of different lengths and words, as a real text has, some with a highlight.
static std::string LineText(int number) {
    static const char* const Sentences[] = {
        "The quick brown fox jumps over the lazy dog.",
        "Press \x03PgDn\x04 to see the next page, or Esc to leave the program.",
        "",
        "Every chapter of this manual begins on a page of its own,",
        "and the index at the end lists the \x10key words\x11 with their lines.",
        "\tIndented text keeps its tab stops.",
        "A menu entry names a line: press its digit to go there.",
    };
    char text[112];
    snprintf(text, sizeof(text), "%05d  %s\r", number, Sentences[number % 7]);
    return text;
}

// A title line, then numbered lines up to exactly DocumentBytes.
static std::string Document() {
    std::string text = "#Viewer output benchmark\r";
    for (int line = 1; text.size() + LineText(line).size() <= DocumentBytes; ++line) text += LineText(line);
    text.resize(DocumentBytes, ' ');
    return text;
}

static bool Run(const std::string& command) {
    int status = system(command.c_str());
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

static long FileSize(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : -1;
}

// The bytes the viewer sends after keys, once the screen shows expected on row 2.
static size_t BytesFor(PtyScreen& screen, const char* keys, const std::string& expected) {
    screen.WaitForQuiet(QuietMilliseconds);
    size_t before = screen.Output().size();
    screen.Send(keys);
    if (!screen.WaitUntil([&] { return screen.RowText(2).rfind(expected, 0) == 0; })) return 0;
    screen.WaitForQuiet(QuietMilliseconds);
    return screen.Output().size() - before;
}

int main() {
    char pattern[] = "/tmp/bench_viewer_output.XXXXXX";
    if (mkdtemp(pattern) == nullptr) return 1;
    std::string directory = pattern, textPath = directory + "/text", viewerPath = directory + "/BENCH.EXE";
    std::ofstream(textPath, std::ios::binary) << Document();
    std::string viewers = CORVANE_VIEWER_DIR;
    if (!Run(std::string(STAMP_DOCUMENT) + " " + viewers + "/cvview630 '" + textPath + "' '" + viewerPath + "'")) {
        fprintf(stderr, "stamp_document failed\n");
        return 1;
    }

    PtyScreen screen;
    double start = Milliseconds();
    if (!screen.Start({viewerPath})) return 1;
    bool shown = screen.WaitUntil([&] {
        return screen.RowText(24).rfind("00023", 0) == 0 && screen.RowText(25).find("23") != std::string::npos;
    });
    double firstScreen = Milliseconds() - start;
    if (!shown) {
        fprintf(stderr, "the first page did not appear\n");
        return 1;
    }
    screen.WaitForQuiet(QuietMilliseconds);
    size_t firstScreenBytes = screen.Output().size();
    size_t lineDown = BytesFor(screen, "\x1b[B", "00002");
    size_t lineUp = BytesFor(screen, "\x1b[A", "00001");
    size_t pageDown = BytesFor(screen, "\x1b[6~", "00023");
    screen.Send("\x1b");
    double escStart = Milliseconds();
    int exitCode = screen.WaitForExit();
    double escAnswered = Milliseconds() - escStart;

    // The same Esc on a terminal that never answers the viewer's status report.
    PtyScreen silent;
    silent.AnswerQueries(false);
    if (!silent.Start({viewerPath}) || !silent.WaitForText("00023")) return 1;
    silent.WaitForQuiet(QuietMilliseconds);
    silent.Send("\x1b");
    escStart = Milliseconds();
    int silentExitCode = silent.WaitForExit();
    double escSilent = Milliseconds() - escStart;

    std::string stripped = directory + "/cvview100.stripped";
    long strippedSize = Run("strip -o '" + stripped + "' " + viewers + "/cvview100") ? FileSize(stripped) : -1;
    Run("rm -rf '" + directory + "'");

    printf("document                       %zu bytes, cvview630\n", DocumentBytes);
    printf("start to first full screen     %.1f ms (%zu bytes sent)\n", firstScreen, firstScreenBytes);
    printf("one line down                  %zu bytes   (aim: under 400)\n", lineDown);
    printf("one line up                    %zu bytes   (aim: under 400)\n", lineUp);
    printf("one page down                  %zu bytes\n", pageDown);
    printf("lone Esc to exit               %.1f ms on a terminal that answers, %.1f ms on a silent one\n",
           escAnswered, escSilent);
    printf("stripped cvview100 less text   %ld bytes   (aim: under 32768)\n",
           strippedSize < 0 ? -1 : strippedSize - TextBufferOfSmallestBuild);
    printf("viewer state on the stack      %zu bytes\n", sizeof(ViewerState));
    return exitCode == 0 && silentExitCode == 0 && lineDown > 0 && lineUp > 0 && pageDown > 0 ? 0 : 1;
}
