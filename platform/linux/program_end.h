// SPDX-License-Identifier: MIT
// What runs however a program ends: by ExitProgram or by an ending signal.
#pragma once

// Run before the process ends, with the exit code; each program's terminal
// layer registers its own restore. It must be safe to run from a signal handler.
using ExitHook = void (*)(int code);
void SetExitHook(ExitHook hook);
// Deletes a partial file, then runs the registered hook, if any (the signal
// handlers end this way).
void RunExitHook(int code);

// Deletes the file NotePartialFile noted, if any. Safe in a signal handler.
void DeletePartialFile();

// Text meant for standard output or standard error could not be written:
// the program then ends with exit code 1 however it ends normally, so that
// a script can tell. Safe in a signal handler.
void NoteOutputFailure();
bool OutputFailureNoted();
