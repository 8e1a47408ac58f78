// SPDX-License-Identifier: MIT
// The text-file line reader on DOS files, under the shared line rules
// (platform/shared/text_reader.h). One text file is open at a time, in a
// record of its own: there is no heap in DGROUP to take it from.
#include "platform/dos/dos_files.h"
#include "platform/dos/far_memory.h"
#include "platform/dos/interrupts.h"
#include "platform/files.h"
#include "platform/shared/text_reader.h"

static TextFile OpenText;
static bool TextOpen = false;

int32_t ReadTextBytes(int32_t handle, uint8_t* buffer, uint32_t count) {
    Registers registers = CallDos(0x3F00, static_cast<uint16_t>(handle), static_cast<uint16_t>(count), NearOffset(buffer));
    return registers.Carry ? -1 : registers.AX;
}

// INT 21h AX=4200h/4202h: to the start, or to the end, where the position is the size.
bool RewindTextHandle(int32_t handle) { return !CallDos(0x4200, static_cast<uint16_t>(handle)).Carry; }

static int64_t EndPosition(int16_t handle) {
    Registers registers = CallDos(0x4202, static_cast<uint16_t>(handle));
    if (registers.Carry) return -1;
    return static_cast<int64_t>(uint32_t{registers.DX} << 16 | registers.AX);
}

// INT 21h AX=4400h sets bit 7 of DX for a device.
bool IsDeviceHandle(int16_t handle) {
    Registers registers = CallDos(0x4400, static_cast<uint16_t>(handle));
    return registers.Carry || (registers.DX & 0x80) != 0;
}

TextFile* OpenTextFile(const ShortString& name) {
    if (TextOpen) return nullptr;
    int16_t handle = OpenDosFile(DosOpen, 0, name);
    if (handle < 0) return nullptr;
    // A device (CON, NUL, a printer) is no text file: reading CON would wait for keys.
    int64_t size = IsDeviceHandle(handle) ? -1 : EndPosition(handle);
    if (size < 0 || !RewindTextHandle(handle)) {
        CloseDosFile(handle);
        return nullptr;
    }
    StartTextFile(&OpenText, handle, size);
    TextOpen = true;
    return &OpenText;
}

void CloseTextFile(TextFile* file) {
    if (file == nullptr) return;
    CloseDosFile(static_cast<int16_t>(file->Handle));
    TextOpen = false;
}
