// The viewer's entry: platform start-ups, display detection, the run.
#include "platform/bios_video.h"
#include "platform/console.h"
#include "platform/presenter.h"
#include "platform/process.h"
#include "toolkit/cursor.h"
#include "toolkit/display.h"
#include "viewer/run_viewer.h"

static ViewerState State;

int main(int argumentCount, char** arguments) {
    StartProcess(argumentCount, arguments);
    StartBiosVideo();
    StartConsole();
    StartPresenter();
    DetectDisplay();
    StartCursor();
    ExitProgram(RunViewer(State, OwnDocument()));
}
