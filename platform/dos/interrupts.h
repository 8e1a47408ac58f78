// SPDX-License-Identifier: MIT
// Calls of the BIOS and DOS services (INT 10h video, 16h keyboard, 17h
// printer, 21h DOS, 28h idle) and the adapter ports, for g++ -m16.
#pragma once
#include <stdint.h>

// The registers a service takes and gives back; the carry flag is the error
// flag of the DOS services.
struct Registers {
    uint16_t AX = 0, BX = 0, CX = 0, DX = 0;
    bool Carry = false;
};

// INT number with AX to DX as given; the registers as the service left
// them. SI and DI count as changed: some BIOSes do not keep them.
template <uint8_t number>
inline Registers CallInterrupt(uint16_t ax, uint16_t bx, uint16_t cx, uint16_t dx) {
    Registers registers;
    registers.AX = ax, registers.BX = bx, registers.CX = cx, registers.DX = dx;
    asm volatile("int %[number]"
                 : "+a"(registers.AX), "+b"(registers.BX), "+c"(registers.CX), "+d"(registers.DX),
                   "=@ccc"(registers.Carry)
                 : [number] "i"(number)
                 : "si", "di", "memory");
    return registers;
}

inline Registers CallVideo(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
    return CallInterrupt<0x10>(ax, bx, cx, dx);
}
inline Registers CallKeyboard(uint16_t ax) { return CallInterrupt<0x16>(ax, 0, 0, 0); }
inline Registers CallPrinter(uint16_t ax, uint16_t dx) { return CallInterrupt<0x17>(ax, 0, 0, dx); }
inline Registers CallDos(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
    return CallInterrupt<0x21>(ax, bx, cx, dx);
}

// INT 16h AH=01h: whether a key is waiting (ZF clear), without taking it.
inline bool KeyWaiting() {
    uint16_t function = 0x0100;
    bool none;
    asm volatile("int $0x16" : "+a"(function), "=@ccz"(none) : : "memory");
    return !none;
}

// INT 28h, the DOS idle interrupt: resident programs may run meanwhile.
inline void GiveIdleTime() { asm volatile("int $0x28" : : : "memory"); }

inline uint8_t ReadPort(uint16_t port) {
    uint8_t value;
    asm volatile("inb %w1, %b0" : "=a"(value) : "Nd"(port));
    return value;
}

inline void WritePort(uint16_t port, uint8_t value) { asm volatile("outb %b0, %w1" : : "a"(value), "Nd"(port)); }

// Halts until the next hardware interrupt (the timer's at the latest).
inline void WaitForInterrupt() { asm volatile("hlt" : : : "memory"); }

inline void DisableInterrupts() { asm volatile("cli" : : : "memory"); }
inline void EnableInterrupts() { asm volatile("sti" : : : "memory"); }

// Ends the program through INT 21h AH=4Ch (start.asm).
extern "C" [[noreturn]] void ExitToDos(uint8_t code);
