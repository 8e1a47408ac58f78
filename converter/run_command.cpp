// SPDX-License-Identifier: MIT
#include "converter/run_command.h"

#include "platform/console.h"
#include "platform/program_runner.h"

// Cuts a copy of the command to the limit and hands it to the interpreter; if it is empty, the
// user is first told how to come back.
int16_t RunCommand(const ShortString& command, uint8_t& exitStatus, ChildOutput output) {
    ShortString commandText = command;
    CutTo(commandText, CommandLimit);
    if (commandText.Length() == 0) {
        ConsoleSetForeground(14);
        ConsoleWrite("TYPE EXIT to return to Corvane . . .");
        ConsoleWriteLine();
        ConsoleSetForeground(7);
    }
    return RunInterpreter(CommandInterpreter(), commandText, exitStatus, output);
}
