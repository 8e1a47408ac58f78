// SPDX-License-Identifier: MIT
// The program runner: COMSPEC started by DOS EXEC (INT 21h AX=4B00h) with
// "/C command" as its command tail, after the unused working memory has been
// handed back to DOS for it, and with the Ctrl-C and critical-error handlers
// of DOS in place while it runs. The screen and keyboard are the PC's own:
// the child takes them as they are. Through COMMAND.COM the child's own exit
// code does not come back; the exit status is the interpreter's.
#include "platform/program_runner.h"

#include "platform/dos/far_memory.h"
#include "platform/dos/interrupts.h"
#include "platform/dos/memory_hand_back.h"
#include "platform/shared/command_interpreter.h"

// run_program.asm
extern "C" int16_t RunDosProgram(const char* path, const void* parameters);

// A command tail holds at most 127 characters. DOS copies 128 bytes of it,
// its length byte included, into the child's PSP: after 127 characters the
// child goes by the length alone.
constexpr uint8_t TailLimit = 127;

const char SystemInterpreter[] = "COMMAND.COM";

struct ExecParameters {
    uint16_t Environment;               // 0: a copy of the converter's
    uint16_t TailOffset, TailSegment;   // the command tail
    uint16_t FirstFcbOffset, FirstFcbSegment;
    uint16_t SecondFcbOffset, SecondFcbSegment;
} __attribute__((packed));

static uint16_t DataSegment() {
    uint16_t segment;
    asm("movw %%ds, %0" : "=r"(segment));
    return segment;
}

// An interrupt vector, as INT 21h AH=35h reads it and AH=25h sets it.
struct Vector {
    uint16_t Offset = 0, Segment = 0;
};

static Vector ReadVector(uint8_t number) {
    Vector vector;
    uint16_t function = static_cast<uint16_t>(0x3500 | number);
    asm volatile("pushw %%es\n\tint $0x21\n\tmovw %%es, %w1\n\tpopw %%es"
                 : "+a"(function), "=r"(vector.Segment), "=b"(vector.Offset)
                 :
                 : "memory");
    return vector;
}

static void SetVector(uint8_t number, Vector vector) {
    uint16_t function = static_cast<uint16_t>(0x2500 | number);
    asm volatile("pushw %%ds\n\tmovw %w1, %%ds\n\tint $0x21\n\tpopw %%ds"
                 : "+a"(function)
                 : "r"(vector.Segment), "d"(vector.Offset)
                 : "memory");
}

// The Ctrl-C (23h) and critical-error (24h) handlers the converter found,
// which DOS keeps in its PSP, serve the child; the converter's own come back after.
constexpr uint8_t BreakVector = 0x23, CriticalErrorVector = 0x24;
constexpr uint16_t PspBreakVector = 0x0E, PspCriticalErrorVector = 0x12;

static Vector VectorInPsp(uint16_t offset) {
    return Vector{ReadFarWord(PspSegment, offset), ReadFarWord(PspSegment, offset + 2)};
}

static int16_t StartInterpreter(const ShortString& interpreter, const uint8_t* tail, uint8_t& exitStatus) {
    char path[InterpreterLimit + 1];
    for (uint8_t i = 0; i < interpreter.Length(); ++i) path[i] = static_cast<char>(interpreter[i + 1]);
    path[interpreter.Length()] = '\0';
    uint16_t data = DataSegment();
    ExecParameters parameters = {0, NearOffset(tail), data, 0x5C, PspSegment, 0x6C, PspSegment};

    Vector ownBreak = ReadVector(BreakVector), ownCriticalError = ReadVector(CriticalErrorVector);
    SetVector(BreakVector, VectorInPsp(PspBreakVector));
    SetVector(CriticalErrorVector, VectorInPsp(PspCriticalErrorVector));
    int16_t result = RunDosProgram(path, &parameters);
    SetVector(BreakVector, ownBreak);
    SetVector(CriticalErrorVector, ownCriticalError);
    // INT 21h AH=4Dh: the code the child ended with, in AL.
    if (result == ProgramRan) exitStatus = static_cast<uint8_t>(CallDos(0x4D00).AX);
    return result;
}

// A DOS child writes to the screen the converter's log is on: there is no
// log apart to keep its words out of, and Ctrl-C is taken by the start-up.
int16_t RunInterpreter(const ShortString& interpreter, const ShortString& command, uint8_t& exitStatus,
                       ChildOutput) {
    exitStatus = 0;
    // The tail: its length, "/C " and the command (nothing for no command), CR.
    uint8_t tail[1 + TailLimit + 1];
    ShortString text;
    if (command.Length() > 0) {
        text = MakeShortString("/C ");
        AppendText(text, command, TailLimit);
    }
    tail[0] = text.Length();
    for (uint8_t i = 1; i <= text.Length(); ++i) tail[i] = text[i];
    tail[text.Length() + 1] = 13;

    int16_t handedBack = HandBackFreeMemory();
    if (handedBack != 0) return handedBack;
    int16_t result = StartInterpreter(interpreter, tail, exitStatus);
    int16_t takenBack = TakeFreeMemoryBack();
    return takenBack != 0 ? takenBack : result;
}
