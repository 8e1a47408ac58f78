// SPDX-License-Identifier: MIT
#include "converter/run_converter.h"

#include "converter/colour_chart.h"
#include "converter/colour_numbers.h"
#include "converter/command_line.h"
#include "converter/convert_files.h"
#include "converter/dialogue.h"
#include "converter/find_sources.h"
#include "converter/stop_converter.h"
#include "converter/version.h"
#include "platform/console.h"
#include "platform/process.h"
#include "toolkit/display.h"

void WriteBanner() {
    ConsoleWriteLine();
    ConsoleWriteLine();
    ConsoleSetAttr(MakeAttr(14, 0));
    ConsoleWrite("       - CORVANE  V");
    ConsoleWrite(ConverterVersion);
    ConsoleWrite("    TEXT FILE TO .EXE CONVERTER  -  FAST! -");
    ConsoleWriteLine();
    ConsoleWrite("       Corvane turns text files into programs that show themselves.");
    ConsoleWriteLine();
    ConsoleSetForeground(7);
}

[[noreturn]] static void ShowUsage(ConverterState& state) {
    ConsoleSetForeground(15);
    ConsoleWrite("         USAGE:  cvmake textfilename [colour option number (0..");
    ConsoleWriteNumber(HighestColourOption);
    ConsoleWrite(")]");
    ConsoleWriteLine();
    ConsoleSetForeground(3);
    ConsoleWrite("    For example, cvmake filename.doc    ( will use default colours )");
    ConsoleWriteLine();
    ConsoleWrite("            or   cvmake *.doc 2  ( Use colour option 2 on all .doc files)");
    ConsoleWriteLine();
    ShowColourChart(state);
    StopConverter(state, ExitFailure);
}

[[noreturn]] static void RejectColourOption(ConverterState& state) {
    ConsoleWriteLine();
    ConsoleSetForeground(15);
    ConsoleBeginErrorLine();
    ConsoleWrite("* Invalid colour option number.  Must be range 0..");
    ConsoleWriteNumber(HighestColourOption);
    ConsoleWrite(" *");
    ConsoleEndErrorLine();
    ConsoleWriteLine();
    ShowColourChart(state);
    StopConverter(state, ExitFailure);
}

// The colour argument of the positional form keeps its message and the
// chart; after options the command line has checked it already.
static void ChooseColours(ConverterState& state) {
    const CommandLine& command = state.Command;
    uint8_t option = 0;
    if (command.ColourOption >= 0) option = static_cast<uint8_t>(command.ColourOption);
    else if (command.ColourArgument != 0 && !ParseColourOption(Argument(command.ColourArgument), option))
        RejectColourOption(state);
    state.Settings.Colours = ColourNumbersFor(option);
}

// Every pattern in turn; the dialogue before the first file of the first
// pattern that matches. A pattern that matches nothing is reported and
// counted, and the run goes on; false when none matched.
static bool ConvertPatterns(ConverterState& state) {
    bool asked = false;
    for (int position = NextPattern(state.Command, 0); position != 0;
         position = NextPattern(state.Command, position)) {
        if (!FindFirstSource(state, position)) continue;
        if (asked) ConsoleWriteLine();
        else RunDialogue(state);
        asked = true;
        ConvertFiles(state);
    }
    return asked;
}

// The closing lines; "Done!" only when every file was converted as asked.
static void WriteClosing(const ConverterState& state) {
    ConsoleSetForeground(15);
    ConsoleWriteLine();
    if (state.FailedFiles == 0) {
        ConsoleWrite("Done!");
    } else {
        ConsoleWrite("Done, with errors in ");
        ConsoleWriteNumber(state.FailedFiles);
        ConsoleWrite(" file(s).");
    }
    ConsoleWriteLine();
    ConsoleSetForeground(7);
    ConsoleWrite("Thankyou for using Corvane.");
    ConsoleWriteLine();
    ConsoleWriteLine();
}

// CORVANE_TARGET chooses the viewers the run writes among those the converter carries.
static void ChooseTarget(ConverterState& state) {
    ShortString name;
    if (!GetEnvironment("CORVANE_TARGET", name)) return;
    state.Target = ViewerTargetNamed(name);
    if (state.Target == nullptr) FatalError(state, "Unknown target ", name, UnknownTargetAdvice);
}

void RunConverter(ConverterState& state) {
    state.SavedAttr = ConsoleAttr();
    ChooseTarget(state);
    if (state.Command.OperandCount == 0) ShowUsage(state);
    ChooseColours(state);
    ConsoleWriteLine();
    if (!ConvertPatterns(state)) StopConverter(state, ExitFailure);
    WriteClosing(state);
}
