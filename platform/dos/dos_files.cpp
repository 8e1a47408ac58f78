#include "platform/dos/dos_files.h"

#include "platform/dos/far_memory.h"
#include "platform/dos/interrupts.h"

int16_t OpenDosFile(uint8_t function, uint8_t mode, const ShortString& name) {
    char path[256];
    for (uint8_t i = 0; i < name.Length(); ++i) path[i] = static_cast<char>(name[i + 1]);
    path[name.Length()] = '\0';
    Registers registers = CallDos(static_cast<uint16_t>(function << 8 | mode), 0, 0, NearOffset(path));
    return registers.Carry ? -1 : static_cast<int16_t>(registers.AX);
}

int32_t WriteDosFile(int16_t handle, const void* bytes, uint16_t count) {
    if (count == 0) return 0;
    Registers registers = CallDos(0x4000, static_cast<uint16_t>(handle), count, NearOffset(bytes));
    return registers.Carry ? -1 : registers.AX;
}

bool CloseDosFile(int16_t handle) { return !CallDos(0x3E00, static_cast<uint16_t>(handle)).Carry; }
