; SPDX-License-Identifier: MIT
; FEEDER SCRIPT OUTPUT: the resident key feeder of the DOS tests.
;
; Loads a key script and stays resident. Each time the running program gives
; the processor away while it waits for a key (the DOS idle interrupt, 28h)
; and the BIOS keyboard buffer is empty, the feeder takes the next word of
; the script: a key (scan code high, character low) goes into the BIOS
; buffer, so the program reads it like a typed key; SnapToken writes a record
; of the text screen to OUTPUT and goes on to the next word; CaseEnd marks
; the end of one program run's keys. When the program ends (INT 21h AH=4Ch)
; the feeder writes an exit record and goes on after the next CaseEnd, so
; every program run of the batch gets its own part of the script. A program
; that another program started (its parent is not the batch's shell) takes
; its keys from the same part; its end writes a child record and ends no
; run.
;
; TimedSnap and a tick count arm a record taken from the timer (INT 1Ch) that
; many ticks later: the screen while the program shows a message for a time
; and waits for no key. It is written at the next idle or exit.
;
; A program still waiting when its keys are used up gets a KeysUsedUp record
; once and then Esc each time it waits.
;
; Records are HeaderSize + ScreenBytes bytes: a 16-byte header (see the
; Header fields), then the 4000 bytes of text page 0 from B800h, or B000h in
; mode 7.
bits 16
org 100h

SnapToken       equ 0FFFFh
CaseEnd         equ 0FFFEh
TimedSnap       equ 0FFFDh
EscKey          equ 011Bh
ScreenBytes     equ 4000

        jmp Install

OldIdle         dd 0
OldDos          dd 0
OldTimer        dd 0
ShellPsp        dw 0                    ; the parent of the batch's programs
InDosFlag       dd 0
ScriptPos       dw 0
ScriptEnd       dw 0
Busy            db 0
KeysUsedUp      db 0                    ; the record was written for this case
TimedTicks      dw 0                    ; ticks until the timed record, 0: none armed
TimedTaken      db 0                    ; the timed record waits in Header and Screen
OutputName      times 80 db 0

Header:
HeaderKind      db 0                    ; 'S' snapshot, 'T' timed, 'X' exit, 'C' child exit, 'W' keys used up
HeaderCase      db 0                    ; the program run, from 0
HeaderExitCode  db 0
HeaderMode      db 0                    ; BIOS video mode (0040:0049)
HeaderCursor    dw 0                    ; column, row from 0 (0040:0050)
HeaderShape     dw 0                    ; end line, start line (0040:0060)
HeaderModePort  db 0                    ; the BIOS copy of port 3x8h (0040:0065)
                times 7 db 0
HeaderSize      equ $ - Header
Screen          times ScreenBytes db 0

; INT 28h: the program waits for a key.
Idle:   cmp byte [cs:Busy], 0
        jne .chain
        mov byte [cs:Busy], 1
        pusha
        push ds
        push es
        les bx, [cs:InDosFlag]          ; DOS itself idles with InDOS set: no
        cmp byte [es:bx], 0             ; file may be written then
        jne .leave
        call WriteTimedRecord
        mov ax, 40h
        mov ds, ax
        mov bx, [1Ah]
        cmp bx, [1Ch]
        jne .leave                      ; a key is still waiting
.next:  mov si, [cs:ScriptPos]
        cmp si, [cs:ScriptEnd]
        jae .usedUp
        mov ax, [cs:si]
        cmp ax, CaseEnd
        je .usedUp
        add word [cs:ScriptPos], 2
        cmp ax, TimedSnap
        je .arm
        cmp ax, SnapToken
        jne .key
        mov al, 'S'
        call TakeRecord
        call WriteRecord
        jmp .next
.arm:   mov ax, [cs:si + 2]
        add word [cs:ScriptPos], 2
        mov [cs:TimedTicks], ax
        jmp .next
.usedUp:
        cmp byte [cs:KeysUsedUp], 0
        jne .esc
        mov byte [cs:KeysUsedUp], 1
        mov al, 'W'
        call TakeRecord
        call WriteRecord
.esc:   mov ax, EscKey
.key:   call PutKey
.leave: pop es
        pop ds
        popa
        mov byte [cs:Busy], 0
.chain: jmp far [cs:OldIdle]

; INT 21h: the end of a program run is recorded; all else goes to DOS.
Dos:    cmp ah, 4Ch
        jne .chain
        call StartedByShell
        jne ChildEnds
        mov byte [cs:Busy], 1
        pusha
        push ds
        push es
        push ax
        call WriteTimedRecord
        pop ax
        mov [cs:HeaderExitCode], al
        mov al, 'X'
        call TakeRecord
        call WriteRecord
        push cs
        pop ds
        mov si, [ScriptPos]
.skip:  cmp si, [ScriptEnd]
        jae .skipped
        lodsw
        cmp ax, CaseEnd
        jne .skip
.skipped:
        mov [ScriptPos], si
        inc byte [HeaderCase]
        mov byte [KeysUsedUp], 0
        mov byte [HeaderExitCode], 0
        mov word [TimedTicks], 0
        pop es
        pop ds
        popa
        mov byte [cs:Busy], 0
.chain: jmp far [cs:OldDos]

; Whether the program that is running was started by the batch's shell (ZF
; set) rather than by another program. Keeps every register.
StartedByShell:
        push ax
        push bx
        push es
        mov ah, 62h                     ; its PSP, in BX
        int 21h
        mov es, bx
        mov bx, [es:16h]                ; its parent's PSP
        cmp bx, [cs:ShellPsp]
        pop es
        pop bx
        pop ax
        ret

; The end of a child program: its record, and the run goes on.
ChildEnds:
        mov byte [cs:Busy], 1
        pusha
        push ds
        push es
        mov [cs:HeaderExitCode], al
        mov al, 'C'
        call TakeRecord
        call WriteRecord
        mov byte [cs:HeaderExitCode], 0
        pop es
        pop ds
        popa
        mov byte [cs:Busy], 0
        jmp far [cs:OldDos]

; Puts the key AX at the tail of the BIOS keyboard buffer (DS = 40h), unless
; the buffer is full.
PutKey: mov bx, [1Ch]
        lea si, [bx + 2]
        cmp si, [82h]
        jb .room
        mov si, [80h]
.room:  cmp si, [1Ah]
        je .full
        mov [bx], ax
        mov [1Ch], si
.full:  ret

; INT 1Ch: counts the armed timed record down and takes it at 0.
Timer:  cmp word [cs:TimedTicks], 0
        je .chain
        cmp byte [cs:Busy], 0           ; Header and Screen are in use: the
        jne .chain                      ; next tick takes it
        dec word [cs:TimedTicks]
        jnz .chain
        pusha
        push ds
        push es
        mov al, 'T'
        call TakeRecord
        mov byte [cs:TimedTaken], 1
        pop es
        pop ds
        popa
.chain: jmp far [cs:OldTimer]

; Takes the header of kind AL and the screen into Header and Screen, with no
; DOS call. Keeps DS.
TakeRecord:
        push ds
        mov [cs:HeaderKind], al
        mov ax, 40h
        mov ds, ax
        mov al, [49h]
        mov [cs:HeaderMode], al
        mov ax, [50h]
        mov [cs:HeaderCursor], ax
        mov ax, [60h]
        mov [cs:HeaderShape], ax
        mov al, [65h]
        mov [cs:HeaderModePort], al
        mov ax, 0B800h
        cmp byte [cs:HeaderMode], 7
        jne .colour
        mov ax, 0B000h
.colour:
        mov ds, ax
        push cs
        pop es
        xor si, si
        mov di, Screen
        mov cx, ScreenBytes / 2
        cld
        rep movsw
        pop ds
        ret

; Writes a timed record that the timer has taken, if any. Keeps DS.
WriteTimedRecord:
        cmp byte [cs:TimedTaken], 0
        je .none
        mov byte [cs:TimedTaken], 0
        call WriteRecord
.none:  ret

; Appends Header and Screen to the output file. Keeps DS.
WriteRecord:
        push ds
        push cs
        pop ds
        mov ax, 3D01h                   ; open for writing
        mov dx, OutputName
        int 21h
        jc .done
        mov bx, ax
        mov ax, 4202h                   ; to the end
        xor cx, cx
        xor dx, dx
        int 21h
        mov ah, 40h
        mov cx, HeaderSize + ScreenBytes
        mov dx, Header
        int 21h
        mov ah, 3Eh
        int 21h
.done:  pop ds
        ret

; Stays resident: the code above, this start-up and the script behind it.
Install:
        mov ax, [16h]                   ; the feeder's parent runs the batch
        mov [ShellPsp], ax
        mov si, 81h
        call NextWord
        jc Usage
        mov dx, di                      ; the script's name
        call NextWord
        jc Usage
        push di
        mov ax, 3D00h
        int 21h
        jc NoScript
        mov bx, ax
        mov ah, 3Fh
        mov cx, 0F000h - Script
        mov dx, Script
        int 21h
        jc NoScript
        add ax, Script
        mov [ScriptEnd], ax
        mov word [ScriptPos], Script
        mov ah, 3Eh
        int 21h
        pop si                          ; the output's name, kept resident
        mov di, OutputName
        mov cx, 79
.copy:  lodsb
        stosb
        or al, al
        loopnz .copy
        mov ah, 3Ch
        xor cx, cx
        mov dx, OutputName
        int 21h
        jc NoOutput
        mov bx, ax
        mov ah, 3Eh
        int 21h
        mov ah, 34h
        int 21h
        mov [InDosFlag], bx
        mov [InDosFlag + 2], es
        mov ax, 3528h
        int 21h
        mov [OldIdle], bx
        mov [OldIdle + 2], es
        mov ax, 3521h
        int 21h
        mov [OldDos], bx
        mov [OldDos + 2], es
        mov ax, 351Ch
        int 21h
        mov [OldTimer], bx
        mov [OldTimer + 2], es
        mov ax, 2528h
        mov dx, Idle
        int 21h
        mov ax, 2521h
        mov dx, Dos
        int 21h
        mov ax, 251Ch
        mov dx, Timer
        int 21h
        mov dx, [ScriptEnd]
        add dx, 15
        shr dx, 4
        mov ax, 3100h
        int 21h

; The next blank-separated word of the command tail from SI, made ASCIIZ in
; place: DI is its start. Carry set when there is none.
NextWord:
.blank: lodsb
        cmp al, ' '
        je .blank
        cmp al, 9
        je .blank
        cmp al, ' '
        jb .none                        ; the tail ends in CR, or in the 0
        lea di, [si - 1]                ; that ended the last word
.word:  lodsb
        cmp al, ' '
        ja .word
        mov byte [si - 1], 0
        cmp al, 0Dh
        jne .done
        dec si                          ; the next call stops at the 0
.done:  clc
        ret
.none:  stc
        ret

Usage:  mov dx, UsageText
        jmp Fail
NoScript:
        mov dx, NoScriptText
        jmp Fail
NoOutput:
        mov dx, NoOutputText
Fail:   mov ah, 9
        int 21h
        mov ax, 4C01h
        int 21h

UsageText       db 'usage: FEEDER SCRIPT OUTPUT', 13, 10, '$'
NoScriptText    db 'FEEDER: cannot read the key script', 13, 10, '$'
NoOutputText    db 'FEEDER: cannot create the output file', 13, 10, '$'

Script:
