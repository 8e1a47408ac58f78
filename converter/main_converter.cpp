// The converter's entry: the platform start-up, display detection and probe, the command line, the run.
#include "converter/command_line.h"
#include "converter/run_converter.h"
#include "converter/stop_converter.h"
#include "platform/console.h"
#include "platform/process.h"
#include "toolkit/cursor.h"
#include "toolkit/display.h"

static ConverterState State;

int main(int argumentCount, char** arguments) {
    StartPlatform(argumentCount, arguments);
    DetectDisplay();
    ProbeConverterDisplay();
    StartCursor();
    ConsoleBreakCheckOff();
    // --help, --version and a wrong option end the run before the banner.
    ReadCommandLine(State);
    WriteBanner();
    RunConverter(State);
    StopConverter(State, State.FailedFiles == 0 ? ExitNormal : ExitFailure);
}
