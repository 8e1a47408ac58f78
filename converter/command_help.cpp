#include "converter/command_help.h"

#include "converter/version.h"
#include "platform/console.h"

constexpr const char* HelpLines[] = {
    "Usage: cvmake [OPTION]... TEXTFILENAME [COLOUR]",
    "  or:  cvmake --check [--indent=N] PATTERN...",
    "Writes NAME.EXE, a program that shows the text, for every file that matches",
    "TEXTFILENAME (a name, or a pattern with * and ?). COLOUR is a colour option",
    "number from 0 to 18. The options, written before TEXTFILENAME, answer the",
    "questions cvmake would ask:",
    "",
    "  --compress=PROGRAM    run PROGRAM on every new viewer (looked for along PATH)",
    "  --compress-args=TEXT  the parameters for PROGRAM, before the viewer's name",
    "  --no-compress         run no compression program",
    "  --indent=N            N extra spaces, 0 to 79, before every line",
    "  --test-run            start every new viewer once as a test",
    "  --no-test-run         start none",
    "  --overwrite           replace a viewer that already exists",
    "  --no-overwrite        keep it, and skip its file",
    "  --colour=N            colour option N, 0 to 18, instead of COLOUR",
    "  --check               prepare every file the PATTERNs match and report each",
    "                        problem as FILE:LINE:COLUMN: warning|error: TEXT on",
    "                        standard error; write nothing, ask nothing",
    "  --markdown            read every file as Markdown (.md and .markdown are)",
    "  --plain               read every file as plain text",
    "  --print=WHAT          what a Markdown document's reader may print: none (the",
    "                        default), printer, or file (the printer or a file)",
    "  --help                show this help and exit",
    "  --version             show the version and exit",
    "  --                    end the options",
    "",
    "A question that no option answers is asked. With every question answered and",
    "--no-test-run, cvmake reads no input. See cvmake(1) for the document format.",
};

void WriteHelp() {
    for (const char* line : HelpLines) {
        ConsoleWrite(line);
        ConsoleWriteLine();
    }
}

void WriteVersion() {
    ConsoleWrite("cvmake (Corvane) ");
    ConsoleWrite(ConverterVersion);
    ConsoleWriteLine();
}
