; SPDX-License-Identifier: MIT
; Start-up of a DOS program built from C++ for real mode (g++ -m16), and its
; one way back to DOS.
;
; The linker script lays the program out as one code segment, one far data
; segment and DGROUP (data, bss and stack, DS = ES = SS); the MZ header it
; writes has no relocations and makes the loader set CS:IP and SS:SP. On
; entry DS and ES hold the PSP's segment.
bits 16

global _start, ExitToDos, FarDataSegment, PspSegment
extern main, __bss_start, __bss_end, __far_data_distance
%ifdef STACK_PROBE
extern __stack_bottom, __stack_top
%endif

section .text.start progbits alloc exec
_start:
        cld
        mov bx, ds                      ; the PSP
        mov ax, ss
        mov ds, ax
        mov es, ax                      ; g++ takes DS = ES = SS
        mov di, __bss_start             ; DOS gives the extra memory uncleared
        mov cx, __bss_end
        sub cx, di
        xor al, al
        rep stosb
        mov [PspSegment], bx
        mov ax, cs                      ; the far data follows the code in the
        add ax, __far_data_distance     ; image: found without a relocation
        mov [FarDataSegment], ax
        movzx esp, sp                   ; g++ addresses the stack through ESP
        xor ebp, ebp
        push ds                         ; DOS hands both vectors back from
        push cs                         ; the PSP when the program ends
        pop ds
        mov dx, IgnoreBreak
        mov ax, 2523h
        int 21h
        mov dx, FailCriticalError
        mov ax, 2524h
        int 21h
        pop ds
%ifdef STACK_PROBE
        ; Paints the stack below the start-up frame, so that ExitToDos can
        ; tell how deep it was ever used.
        mov di, __stack_bottom
        lea cx, [esp - 16]
        sub cx, di
        mov al, StackPaint
        rep stosb
%endif
        xor eax, eax                    ; main(0, nullptr): the arguments are
        xor edx, edx                    ; read from the PSP
        call dword main                 ; g++ -m16 calls and returns with 32-bit
                                        ; return addresses (calll / retl)
        ; main's result, in AL, is the exit code: fall into ExitToDos.

; ExitToDos(code): INT 21h AH=4Ch with the exit code in AL (regparm: AL holds
; the first argument). Never returns.
ExitToDos:
%ifdef STACK_PROBE
        push ax
        call ReportStackDepth
        pop ax
%endif
        mov ah, 4Ch
        int 21h

; Ctrl-C and Ctrl-Break never end a program halfway, with the screen as it
; drew it: its own keys end it.
IgnoreBreak:
        iret

; A device or disk that fails (a printer gone off line, a full or protected
; disk) fails the call that met it, instead of asking "Abort, Retry, Fail?"
; on the program's screen.
FailCriticalError:
        mov al, 3
        iret

%ifdef STACK_PROBE
StackPaint equ 0A5h

; Writes the deepest stack use (from the stack top down to the lowest byte
; that lost its paint), as a 16-bit little-endian number, to STACKUSE.BIN.
ReportStackDepth:
        mov di, __stack_bottom
        mov cx, __stack_top
        sub cx, di
        mov al, StackPaint
        repe scasb
        mov ax, __stack_top
        sub ax, di
        inc ax                          ; DI stopped one past the used byte
        mov [StackDepth], ax
        mov ah, 3Ch
        xor cx, cx
        mov dx, StackReportName
        int 21h
        jc .done
        mov bx, ax
        mov ah, 40h
        mov cx, 2
        mov dx, StackDepth
        int 21h
        mov ah, 3Eh
        int 21h
.done:  ret

section .rodata
StackReportName db 'STACKUSE.BIN', 0
%endif

section .note.GNU-stack noalloc noexec nowrite progbits

section .bss
FarDataSegment  resw 1                  ; the segment of the .fardata section
PspSegment      resw 1
%ifdef STACK_PROBE
StackDepth      resw 1
%endif
