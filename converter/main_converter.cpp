// SPDX-License-Identifier: MIT
// The converter's entry: the platform start-up, display detection and probe, the command line, the run.
#include "converter/check_files.h"
#include "converter/command_line.h"
#include "converter/run_converter.h"
#include "converter/stop_converter.h"
#include "platform/bios_video.h"
#include "platform/console.h"
#include "platform/process.h"
#include "toolkit/cursor.h"
#include "toolkit/display.h"

int main(int argumentCount, char** arguments) {
    StartPlatform(argumentCount, arguments);
    // Every line of the dialogue and the log is seen whole only on a screen
    // of 80 x 25, which the viewer sets too.
    if (!BiosScreenIs80By25()) ConsoleSetTextMode();
    DetectDisplay();
    ProbeConverterDisplay();
    StartCursor();
    ConsoleBreakCheckOff();
    // On the stack: a static record with non-zero defaults would be
    // initialised data, made at start-up by constructor code that a DOS
    // program does not run.
    ConverterState state;
    // --help, --version and a wrong option end the run before the banner.
    ReadCommandLine(state);
    if (state.Command.Check) {
        CheckFiles(state);
    } else {
        WriteBanner();
        RunConverter(state);
    }
    StopConverter(state, state.FailedFiles == 0 ? ExitNormal : ExitFailure);
}
