// SPDX-License-Identifier: MIT
// PrepareText in process on a fuzz input stored as a scratch file, for the
// fuzz targets of the converter's front ends. A failure that ends the run
// comes back here through the exit hook and must have exit code 1; a file
// refused as a whole (over the limits, a viewer, errors in the document) is
// skipped and counted; a prepared file is handed to the target's check.
#pragma once
#include <fcntl.h>
#include <setjmp.h>
#include <stddef.h>
#include <stdint.h>

#include <string>

#include "converter/converter_state.h"
#include "converter/obtain_working_memory.h"
#include "converter/prepare_text.h"
#include "converter/working_memory.h"
#include "fuzz_check.h"
#include "platform/linux/console_stream.h"
#include "platform/linux/program_end.h"
#include "platform/linux/test_hooks.h"
#include "support/scratch_files.h"

inline jmp_buf PreparationStopped;
inline int PreparationStopCode = -1;

inline void ComeBackFromTheEnd(int code) {
    PreparationStopCode = code;
    longjmp(PreparationStopped, 1);
}

template <typename Check>
void PrepareFuzzInput(const uint8_t* data, size_t size, const char* name, Check check) {
    static ScratchDirectory directory("corvane-fuzz-");
    static const std::string path = directory.Path(name);
    static const int console = open("/dev/null", O_WRONLY);
    // Large: the line table alone is 112 KB.
    static ConverterState* const state = new ConverterState;
    FUZZ_CHECK(WriteFileText(path, std::string(reinterpret_cast<const char*>(data), size)),
               "the scratch file could not be written");

    SetConsoleOutput(console, false);
    SkipConsoleDelays(true);
    SetExitHook(ComeBackFromTheEnd);
    *state = ConverterState();
    state->SourcePath = MakeShortString(path.c_str());
    state->Search.Name = MakeShortString(name);
    ObtainWorkingMemory(*state);
    if (setjmp(PreparationStopped) != 0) {
        // The run released its memory before it ended.
        FUZZ_CHECK(PreparationStopCode == 1, "a failure that did not end with exit code 1");
        return;
    }
    if (PrepareText(*state)) check(*state);
    else FUZZ_CHECK(state->FailedFiles == 1, "a skipped file that was not counted as failed");
    ReleaseWorkingMemory(*state);
}
