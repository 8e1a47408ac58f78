// The viewer's entry: platform start-ups, display detection, the run.
#include "platform/bios_video.h"
#include "platform/console.h"
#include "platform/presenter.h"
#include "platform/process.h"
#include "toolkit/cursor.h"
#include "toolkit/display.h"
#include "viewer/run_viewer.h"

int main(int argumentCount, char** arguments) {
    StartProcess(argumentCount, arguments);
    StartBiosVideo();
    StartConsole();
    StartPresenter();
    DetectDisplay();
    StartCursor();
    // On the stack: a static record with non-zero defaults would put its
    // 14 KB, line index included, into the initialised data of every viewer.
    ViewerState state;
    ExitProgram(RunViewer(state, OwnDocument()));
}
