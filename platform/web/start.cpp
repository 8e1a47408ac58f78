// SPDX-License-Identifier: MIT
// The module's entry, and the room asyncify keeps the unwound calls in.
#include <stdint.h>

// In a freestanding build main is a function like any other (clang names it
// as C++ does, not __main_argc_argv as for a hosted wasm32), so the entry
// the glue calls may call it.
int main(int argumentCount, char** arguments);

// The asyncify data record: where the saved calls start and end, then the
// room itself. The glue hands its address to asyncify_start_unwind and
// asyncify_start_rewind. The deepest wait (a key in the line editor under
// the print dialogue) saves a few hundred bytes.
struct AsyncifyRecord {
    uint32_t Start;
    uint32_t End;
    uint8_t Room[4096];
};
static AsyncifyRecord Asyncify;

extern "C" __attribute__((export_name("corvane_asyncify_record"))) AsyncifyRecord* AsyncifyRecordAddress() {
    Asyncify.Start = reinterpret_cast<uintptr_t>(Asyncify.Room);
    Asyncify.End = reinterpret_cast<uintptr_t>(Asyncify.Room + sizeof Asyncify.Room);
    return &Asyncify;
}

extern "C" __attribute__((export_name("corvane_run"))) void RunModule() {
    static char name[] = "VIEWER";
    static char* arguments[] = {name, nullptr};
    main(1, arguments);
}
