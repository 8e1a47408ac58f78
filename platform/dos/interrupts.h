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

// INT number with AX to DX from registers and back into it. SI and DI count
// as changed: some BIOSes do not keep them.
template <uint8_t number>
inline void CallInterrupt(Registers& registers) {
    asm volatile("int %[number]"
                 : "+a"(registers.AX), "+b"(registers.BX), "+c"(registers.CX), "+d"(registers.DX),
                   "=@ccc"(registers.Carry)
                 : [number] "i"(number)
                 : "si", "di", "memory");
}

constexpr uint8_t VideoServices = 0x10, KeyboardServices = 0x16, PrinterServices = 0x17;
constexpr uint8_t DosServices = 0x21;

inline void CallVideo(Registers& registers) { CallInterrupt<VideoServices>(registers); }
inline void CallKeyboard(Registers& registers) { CallInterrupt<KeyboardServices>(registers); }
inline void CallPrinter(Registers& registers) { CallInterrupt<PrinterServices>(registers); }
inline void CallDos(Registers& registers) { CallInterrupt<DosServices>(registers); }

// INT 16h AH=11h: whether a key is waiting (ZF clear), without taking it.
inline bool KeyWaiting() {
    uint16_t function = 0x1100;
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

inline void DisableInterrupts() { asm volatile("cli" : : : "memory"); }
inline void EnableInterrupts() { asm volatile("sti" : : : "memory"); }

// Ends the program through INT 21h AH=4Ch (start.asm).
extern "C" [[noreturn]] void ExitToDos(uint8_t code);
