// SPDX-License-Identifier: MIT
#include "platform/dos/dos_files.h"

#include "platform/dos/far_memory.h"
#include "platform/dos/interrupts.h"

// The string's characters count from 1 and Text from 0, hence the shift; the closing NUL is what
// DOS needs to find the end of a path.
DosPath::DosPath(const ShortString& name) {
    for (uint8_t i = 0; i < name.Length(); ++i) Text[i] = static_cast<char>(name[i + 1]);
    Text[name.Length()] = '\0';
}

int16_t OpenDosFile(uint8_t function, uint8_t mode, const ShortString& name) {
    DosPath path(name);
    Registers registers = CallDos(static_cast<uint16_t>(function << 8 | mode), 0, 0, NearOffset(path.Text));
    return registers.Carry ? -1 : static_cast<int16_t>(registers.AX);
}

// A zero count must not reach DOS, where a write of no bytes cuts or extends the file to the
// current position. The wider result keeps a count of 65535 apart from -1.
int32_t WriteDosFile(int16_t handle, const void* bytes, uint16_t count) {
    if (count == 0) return 0;
    Registers registers = CallDos(0x4000, static_cast<uint16_t>(handle), count, NearOffset(bytes));
    return registers.Carry ? -1 : registers.AX;
}

bool CloseDosFile(int16_t handle) { return !CallDos(0x3E00, static_cast<uint16_t>(handle)).Carry; }

// The function number goes to AH, so 0x3F becomes 0x3F00; on success AX returns the bytes moved,
// which can be fewer than count.
int32_t MoveDosFileFar(uint8_t function, int16_t handle, uint16_t segment, uint16_t offset, uint16_t count) {
    if (count == 0) return 0;
    uint16_t result = static_cast<uint16_t>(function << 8);
    // POP leaves the flags alone, so the carry from DOS survives the restoring of DS.
    bool failed;
    // DS names the far buffer for the call only: nothing between the two
    // moves of DS reads DGROUP.
    asm volatile("pushw %%ds\n\tmovw %w[segment], %%ds\n\tint $0x21\n\tpopw %%ds"
                 : "+a"(result), "=@ccc"(failed)
                 : "b"(handle), "c"(count), "d"(offset), [segment] "S"(segment)
                 : "memory");
    return failed ? -1 : result;
}
