// SPDX-License-Identifier: MIT
// Terminal input sequences and the BIOS keys they stand for.
#include <string.h>

#include "platform/linux/key_decoder.h"

// BIOS scan codes that platform/keyboard.h does not name: the plain function
// keys, which matter here because an ESC before them makes the Alt keys.
constexpr uint8_t ScanF2 = 60, ScanF3 = 61, ScanF4 = 62, ScanF5 = 63, ScanF6 = 64;
constexpr uint8_t ScanF7 = 65, ScanF8 = 66, ScanF9 = 67, ScanF10 = 68;

// The bytes are kept in the table itself: no pointers, so the table costs
// only its own bytes in the viewer's image.
struct KeySequence {
    char Bytes[8];
    uint8_t Scan;
};

// Modifier parameters of xterm: ;2 Shift, ;3 Alt, ;5 Ctrl. rxvt marks Ctrl
// with a final '^'. The Linux console sends F1 to F5 as ESC [ [ A to E.
constexpr KeySequence Sequences[] = {
    // Arrows: normal (CSI) and application (SS3) cursor keys.
    {"\x1b[A", ScanUp}, {"\x1bOA", ScanUp},
    {"\x1b[B", ScanDown}, {"\x1bOB", ScanDown},
    {"\x1b[C", ScanRight}, {"\x1bOC", ScanRight},
    {"\x1b[D", ScanLeft}, {"\x1bOD", ScanLeft},
    // Home and End: VT220 (also tmux and the Linux console), xterm, rxvt.
    {"\x1b[1~", ScanHome}, {"\x1b[H", ScanHome}, {"\x1bOH", ScanHome}, {"\x1b[7~", ScanHome},
    {"\x1b[4~", ScanEnd}, {"\x1b[F", ScanEnd}, {"\x1bOF", ScanEnd}, {"\x1b[8~", ScanEnd},
    {"\x1b[2~", ScanIns}, {"\x1b[3~", ScanDel},
    {"\x1b[5~", ScanPgUp}, {"\x1b[6~", ScanPgDn},
    {"\x1b[5;5~", ScanCtrlPgUp}, {"\x1b[5^", ScanCtrlPgUp},
    {"\x1b[6;5~", ScanCtrlPgDn}, {"\x1b[6^", ScanCtrlPgDn},
    // Function keys: xterm SS3 and CSI ~ forms, VT220 and rxvt, Linux console.
    {"\x1bOP", ScanF1}, {"\x1b[11~", ScanF1}, {"\x1b[[A", ScanF1},
    {"\x1bOQ", ScanF2}, {"\x1b[12~", ScanF2}, {"\x1b[[B", ScanF2},
    {"\x1bOR", ScanF3}, {"\x1b[13~", ScanF3}, {"\x1b[[C", ScanF3},
    {"\x1bOS", ScanF4}, {"\x1b[14~", ScanF4}, {"\x1b[[D", ScanF4},
    {"\x1b[15~", ScanF5}, {"\x1b[[E", ScanF5},
    {"\x1b[17~", ScanF6}, {"\x1b[18~", ScanF7}, {"\x1b[19~", ScanF8},
    {"\x1b[20~", ScanF9}, {"\x1b[21~", ScanF10},
    // Shift: xterm modifier forms; rxvt and the Linux console send the
    // shifted keys as the function keys after F12 (Shift-F3 is ESC [ 25 ~).
    {"\x1b[1;2R", ScanShiftF3}, {"\x1b[13;2~", ScanShiftF3}, {"\x1b[25~", ScanShiftF3},
    {"\x1b[15;2~", ScanShiftF5}, {"\x1b[28~", ScanShiftF5},
    {"\x1b[17;2~", ScanShiftF6}, {"\x1b[29~", ScanShiftF6},
    {"\x1b[18;2~", ScanShiftF7}, {"\x1b[31~", ScanShiftF7},
    // Alt: xterm modifier forms (rxvt sends an ESC prefix instead).
    {"\x1b[1;3P", ScanAltF1}, {"\x1b[11;3~", ScanAltF1},
    {"\x1b[1;3Q", ScanAltF2}, {"\x1b[12;3~", ScanAltF2},
    {"\x1b[19;3~", ScanAltF8}, {"\x1b[20;3~", ScanAltF9}, {"\x1b[21;3~", ScanAltF10},
    // Ctrl.
    {"\x1b[21;5~", ScanCtrlF10}, {"\x1b[21^", ScanCtrlF10},
};

bool FindKeySequence(const uint8_t* bytes, uint32_t count, uint8_t& scan) {
    for (const KeySequence& sequence : Sequences) {
        if (strlen(sequence.Bytes) == count && memcmp(sequence.Bytes, bytes, count) == 0) {
            scan = sequence.Scan;
            return true;
        }
    }
    return false;
}

// The BIOS scan codes of Alt with the letters a to z.
constexpr uint8_t AltLetterScans[26] = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,  // a-m
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,  // n-z
};

bool AltKeyFor(BiosKey key, BiosKey& alt) {
    alt.Extended = true;
    if (key.Extended) {
        if (key.Code < ScanF1 || key.Code > ScanF10) return false;
        alt.Code = static_cast<uint8_t>(ScanAltF1 + (key.Code - ScanF1));
        return true;
    }
    if (key.Code == '0') {
        alt.Code = ScanAlt0;
        return true;
    }
    if (key.Code >= '1' && key.Code <= '9') {
        alt.Code = static_cast<uint8_t>(ScanAlt1 + (key.Code - '1'));
        return true;
    }
    uint8_t letter = key.Code | 0x20;
    if (letter < 'a' || letter > 'z') return false;
    alt.Code = AltLetterScans[letter - 'a'];
    return true;
}
