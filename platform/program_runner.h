// SPDX-License-Identifier: MIT
// Starting a program through the command interpreter and waiting for it.
#pragma once
#include <stdint.h>

#include "format/short_string.h"

// The command interpreter: COMSPEC when it is set, else the system's own; cut
// to 127 characters.
ShortString CommandInterpreter();

// Appends word to text so that the command interpreter reads it back as
// exactly that one word, whatever bytes it holds. False when the result would
// pass limit bytes; text is then unchanged.
bool AppendCommandWord(ShortString& text, const ShortString& word, uint8_t limit);

// Appends, as AppendCommandWord does, the word that runs the program file
// name from the current directory, where the interpreter may not look by itself.
bool AppendCurrentDirectoryProgram(ShortString& text, const ShortString& name, uint8_t limit);

// DOS error codes of a program start, as RunInterpreter reports them.
constexpr int16_t ProgramRan = 0, ProgramNotFound = 2, ProgramPathNotFound = 3, NoHandleLeft = 4;
constexpr int16_t ProgramAccessDenied = 5, NoMemoryForProgram = 8, BadEnvironment = 10, BadProgramFormat = 11;

// Where the program holds memory that a child needs, the runner hands it
// back for the time the child runs: these say why it could not, before the
// start (nothing is changed then) or after the child has ended.
constexpr int16_t MemoryNotShrunk = -2, MemoryNotRegrown = -3, TooLittleMemoryToHandBack = -4;

// Starts the interpreter with "/C command", or with no arguments when the
// command is empty so that the user can work in it, and waits for it to end.
// The screen and keyboard are the child's while it runs, and the program's
// again afterwards. Returns 0 when the interpreter ran, whatever its own exit
// status, else the DOS error code of the start or one of the memory codes
// above. exitStatus receives the interpreter's exit status, 0 when it did
// not run. After MemoryNotRegrown no more working memory may be obtained.
// Silenced sends the child's standard output and standard error nowhere, for
// a program whose console talk is no part of the converter's log (DOSBox).
// A child that an interrupt ended (Ctrl-C typed while it ran) ends the
// program the same way afterwards, where an interrupt ends programs.
enum class ChildOutput : uint8_t { Shown, Silenced };
int16_t RunInterpreter(const ShortString& interpreter, const ShortString& command, uint8_t& exitStatus,
                       ChildOutput output = ChildOutput::Shown);
