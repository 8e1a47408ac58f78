// SPDX-License-Identifier: MIT
#include "platform/shared/command_interpreter.h"

#include "platform/process.h"
#include "platform/program_runner.h"

ShortString CommandInterpreter() {
    ShortString interpreter;
    if (!GetEnvironment("COMSPEC", interpreter)) interpreter = MakeShortString(SystemInterpreter);
    // Cut after the choice, so the limit holds for COMSPEC and SystemInterpreter alike.
    CutTo(interpreter, InterpreterLimit);
    return interpreter;
}
