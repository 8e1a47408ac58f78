#include "converter/viewer_target.h"

const ViewerTarget LinuxViewers = {"gzexe"};
