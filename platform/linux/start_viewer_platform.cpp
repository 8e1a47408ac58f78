// The viewer's platform start-up: its screen is video memory, mirrored on the
// terminal by the presenter.
#include "platform/linux/presenter.h"
#include "platform/linux/service_start.h"
#include "platform/process.h"

void StartPlatform(int argumentCount, char** arguments) {
    StartProcess(argumentCount, arguments);
    StartBiosVideo();
    StartConsole();
    StartPresenter();
}
