; SPDX-License-Identifier: MIT
; RunDosProgram: DOS program start (INT 21h AX=4B00h, EXEC) for a program
; built from C++ for real mode.
;
; DOS 2 keeps no register across EXEC but CS:IP, and no DOS keeps the high
; halves of the 32-bit registers, which the child may change: g++ -m16 needs
; ESP, EBP, EBX, ESI and EDI as they were. All are kept here, SS and ESP in
; the code segment, which DS need not reach.
bits 16

global RunDosProgram

section .text.RunDosProgram progbits alloc exec
; RunDosProgram(path, parameters): regparm, EAX holds the offset of the
; program's ASCIIZ path and EDX that of the EXEC parameter block, both in
; DGROUP. Returns the DOS error code, 0 when the program ran and has ended.
RunDosProgram:
        push ebp
        push ebx
        push esi
        push edi
        push ds
        push es
        mov [cs:SavedStackSegment], ss
        mov [cs:SavedStackPointer], esp
        mov bx, dx                      ; ES:BX the parameter block (ES = DS)
        mov dx, ax                      ; DS:DX the path
        mov ax, 4B00h
        int 21h
        cli
        mov ss, [cs:SavedStackSegment]
        mov esp, [cs:SavedStackPointer]
        sti
        pop es
        pop ds
        pop edi
        pop esi
        pop ebx
        pop ebp
        jc .failed                      ; nothing since the call set a flag
        xor eax, eax
        o32 ret                         ; g++ -m16 calls with 32-bit return addresses
.failed:
        movzx eax, ax
        o32 ret

SavedStackSegment dw 0
SavedStackPointer dd 0

section .note.GNU-stack noalloc noexec nowrite progbits
