// SPDX-License-Identifier: MIT
// Terminal output of the viewer beside less, in one run on one machine: the
// time from start to the first full screen, the peak resident memory, and the
// bytes each sends for its first screen, two lines down (the first, then the
// steady state), one line up and one page down in a 63000-byte document,
// with the viewer's figure as a ratio of less's; the time a lone Esc takes to
// end the viewer, on a terminal that answers its status report and on a
// silent one; then the size of the static viewer template (stripped, without
// section headers) less its text buffer, beside the stripped size of the same
// viewer linked dynamically against the host's C library, and the state
// record the viewer keeps on its stack. Both programs run in the same pseudo-terminal screen.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "pty_screen.h"
#include "viewer/viewer_state.h"

constexpr size_t DocumentBytes = 63000;
constexpr long TextBufferOfSmallestBuild = 10000;
constexpr int QuietMilliseconds = 200;
constexpr int StartRuns = 7;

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

// The same text as a file for less: LF line ends, the style codes left out.
static std::string PlainText(const std::string& document) {
    std::string text;
    for (char c : document) {
        if (c == '\r') text += '\n';
        else if (c != '\x03' && c != '\x04' && c != '\x10' && c != '\x11') text += c;
    }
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

// The peak resident set of a running process in KB (VmHWM), -1 when unknown.
static long PeakResidentKb(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return atol(line.c_str() + 6);
    return -1;
}

// A program under measurement: how it starts, its keys, the line its row 2
// begins with after a page down, and what its row 25 holds once the first
// screen is whole.
struct Program {
    const char* Name;
    std::vector<std::string> Command;
    const char *LineDown, *LineUp, *PageDown, *Leave;
    const char* RowAfterPageDown;
    const char* LastRowOfFirstScreen;
};

struct Figures {
    double FirstScreenMs = 0, LeaveMs = 0;
    long PeakKb = -1;
    size_t FirstScreen = 0, LineDown = 0, SteadyLineDown = 0, LineUp = 0, PageDown = 0;
};

// The bytes the program sends after keys, once the screen shows expected at the start of row 2.
static size_t BytesFor(PtyScreen& screen, const char* keys, const std::string& expected) {
    screen.WaitForQuiet(QuietMilliseconds);
    size_t before = screen.Output().size();
    screen.Send(keys);
    if (!screen.WaitUntil([&] { return screen.RowText(2).rfind(expected, 0) == 0; })) return 0;
    screen.WaitForQuiet(QuietMilliseconds);
    return screen.Output().size() - before;
}

// One run: the time to the first full screen (line 23 at the start of row 24,
// and on row 25 the viewer's line number); with bytes, the keys' output and
// the peak memory too; and the time the key that leaves takes to end it.
static bool Measure(const Program& program, bool bytes, Figures& figures, bool answering = true) {
    PtyScreen screen;
    screen.AnswerQueries(answering);
    screen.SetEnvironment("LESSHISTFILE", "-");
    screen.UnsetEnvironment("LESS");
    screen.UnsetEnvironment("LESSOPEN");
    double start = Milliseconds();
    if (!screen.Start(program.Command)) return false;
    if (!screen.WaitUntil([&] {
            return screen.RowText(24).rfind("00023", 0) == 0 && screen.RowText(25).find(program.LastRowOfFirstScreen) != std::string::npos;
        })) {
        fprintf(stderr, "%s: the first page did not appear\n%s\n", program.Name, screen.ScreenText().c_str());
        return false;
    }
    figures.FirstScreenMs = Milliseconds() - start;
    if (bytes) {
        screen.WaitForQuiet(QuietMilliseconds);
        figures.FirstScreen = screen.Output().size();
        figures.LineDown = BytesFor(screen, program.LineDown, "00002");
        figures.SteadyLineDown = BytesFor(screen, program.LineDown, "00003");
        BytesFor(screen, program.LineUp, "00002");
        figures.LineUp = BytesFor(screen, program.LineUp, "00001");
        figures.PageDown = BytesFor(screen, program.PageDown, program.RowAfterPageDown);
        figures.PeakKb = PeakResidentKb(screen.ProcessId());
    }
    screen.WaitForQuiet(QuietMilliseconds);
    screen.Send(program.Leave);
    double leave = Milliseconds();
    int exitCode = screen.WaitForExit();
    figures.LeaveMs = Milliseconds() - leave;
    return exitCode == 0 && (!bytes || (figures.LineDown > 0 && figures.SteadyLineDown > 0 &&
                                                    figures.LineUp > 0 && figures.PageDown > 0));
}

static bool MeasureAll(const Program& program, Figures& figures) {
    if (!Measure(program, true, figures)) return false;
    std::vector<double> times;
    for (int run = 0; run < StartRuns; ++run) {
        Figures timed;
        if (!Measure(program, false, timed)) return false;
        times.push_back(timed.FirstScreenMs);
    }
    std::sort(times.begin(), times.end());
    figures.FirstScreenMs = times[times.size() / 2];
    return true;
}

static void PrintRow(const char* what, double viewer, double less, const char* aim) {
    printf("%-32s %9.1f %9.1f %7.3f   %s\n", what, viewer, less, less > 0 ? viewer / less : 0.0, aim);
}

int main() {
    char pattern[] = "/tmp/bench_viewer_output.XXXXXX";
    if (mkdtemp(pattern) == nullptr) return 1;
    std::string directory = pattern, textPath = directory + "/text", viewerPath = directory + "/BENCH.EXE";
    std::string plainPath = directory + "/text.txt";
    std::string document = Document();
    std::ofstream(textPath, std::ios::binary) << document;
    std::ofstream(plainPath, std::ios::binary) << PlainText(document);
    std::string viewers = CORVANE_VIEWER_DIR;
    if (!Run(std::string(STAMP_DOCUMENT) + " " + viewers + "/cvview630 '" + textPath + "' '" + viewerPath + "'")) {
        fprintf(stderr, "stamp_document failed\n");
        return 1;
    }

    // The viewer pages by 22 lines, keeping one; less by a window of 24.
    // The viewer's line number on row 25; less's prompt, the file's name.
    const Program viewer = {"viewer", {viewerPath}, "\x1b[B", "\x1b[A", "\x1b[6~", "\x1b", "00023", "23"};
    const Program less = {"less", {"less", plainPath}, "j", "k", "f", "q", "00025", "text.txt"};
    Figures viewerFigures, lessFigures, silentFigures;
    bool measured = MeasureAll(viewer, viewerFigures) && MeasureAll(less, lessFigures) &&
                    Measure(viewer, false, silentFigures, false);

    // The template as cvmake carries it: stripped, without section headers.
    long strippedSize = FileSize(std::string(CORVANE_TEMPLATE_DIR) + "/cvview100");
    std::string dynamic = directory + "/dynamic.stripped";
    long dynamicSize = Run("strip -o '" + dynamic + "' " + DYNAMIC_VIEWER) ? FileSize(dynamic) : -1;
    Run("rm -rf '" + directory + "'");
    if (!measured) return 1;

    printf("document %zu bytes (cvview630), less %s; start-up: median of %d\n", DocumentBytes, "as installed",
           StartRuns);
    printf("%-32s %9s %9s %7s\n", "", "viewer", "less", "ratio");
    PrintRow("start to first full screen (ms)", viewerFigures.FirstScreenMs, lessFigures.FirstScreenMs,
             "(aim: at most 0.4)");
    PrintRow("peak resident memory (KB)", viewerFigures.PeakKb, lessFigures.PeakKb, "(aim: at most 0.1)");
    PrintRow("first screen (bytes)", viewerFigures.FirstScreen, lessFigures.FirstScreen, "(aim: at most 1.0)");
    PrintRow("one line down, first (bytes)", viewerFigures.LineDown, lessFigures.LineDown, "");
    PrintRow("one line down, steady (bytes)", viewerFigures.SteadyLineDown, lessFigures.SteadyLineDown,
             "(aim: at most 1.1)");
    PrintRow("one line up (bytes)", viewerFigures.LineUp, lessFigures.LineUp, "");
    PrintRow("one page down (bytes)", viewerFigures.PageDown, lessFigures.PageDown, "(aim: at most 1.0)");
    printf("lone Esc to exit               %.1f ms on a terminal that answers, %.1f ms on a silent one\n",
           viewerFigures.LeaveMs, silentFigures.LeaveMs);
    printf("static cvview100 template, less text     %ld bytes   (aim: at most 32768, 28672 hoped for)\n",
           strippedSize < 0 ? -1 : strippedSize - TextBufferOfSmallestBuild);
    printf("the same linked dynamically (glibc)      %ld bytes   (stripped, for the record)\n",
           dynamicSize < 0 ? -1 : dynamicSize - TextBufferOfSmallestBuild);
    printf("viewer state on the stack                %zu bytes\n", sizeof(ViewerState));
    return 0;
}
