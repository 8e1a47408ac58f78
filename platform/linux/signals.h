// SPDX-License-Identifier: MIT
// Signals around the terminal: an ending signal puts the terminal back before
// the process ends, a stop hands it back and a continue takes it again, and a
// resize is noted for the next sync.
#pragma once

// Installs the handlers. The ending signals (SIGINT, SIGTERM, SIGHUP, SIGQUIT
// and the faults) run the exit hook with 128 + the signal number, then end the
// process by the signal itself.
void StartSignalHandling();

// True once after each resize of the terminal.
bool TakeResizeNotice();

// Readable after a resize or a continue, until drained; -1 before
// StartSignalHandling. The wait for a key watches it too, so that the
// repaint is made at once even when the signal came just before the wait.
int SignalWakeDescriptor();
void DrainSignalWake();

// True while an ending signal is being handled: the exit hook then keeps to
// what is safe in a signal handler.
bool EndingSignalArrived();
