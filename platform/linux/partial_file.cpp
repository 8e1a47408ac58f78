// SPDX-License-Identifier: MIT
#include "platform/partial_file.h"

#include <signal.h>
#include <unistd.h>

#include "platform/linux/path_text.h"
#include "platform/linux/program_end.h"

static char PartialName[256];
static volatile sig_atomic_t Noted = 0;

void NotePartialFile(const ShortString& name) {
    Noted = 0;
    PathText path(name);
    for (int i = 0; i < 256; ++i) PartialName[i] = path.Text[i];
    // The name is complete before a signal handler can see the note.
    __atomic_signal_fence(__ATOMIC_SEQ_CST);
    Noted = 1;
}

void ForgetPartialFile() { Noted = 0; }

void DeletePartialFile() {
    if (Noted == 0) return;
    Noted = 0;
    unlink(PartialName);
}
