#include "viewer/ask_yes_no.h"

#include <string.h>

#include "platform/keyboard.h"
#include "toolkit/read_key.h"
#include "viewer/page_drawing.h"

constexpr uint8_t QuestionRow = 25;

void ShowQuestion(const ShortString& text) { WriteAt(1, QuestionRow, QuestionAttr, text); }

void ShowQuestion(const char* text) { ShowQuestion(MakeShortString(text)); }

uint8_t ReadChoice(const char* keys) {
    for (;;) {
        BiosKey key = ReadKeyExt();
        if (InputEnded()) return EscKey;
        uint8_t code = UpperCaseByte(key.Code);
        // Scan codes such as Down (80, 'P') or Del (83, 'S') are no answer.
        if (!key.Extended && code != 0 && strchr(keys, code) != nullptr) return code;
    }
}

bool AskYesNo(ViewerState& state, const char* question) {
    ShortString text = MakeShortString(question);
    AppendText(text, " ? (Y/N) ");
    ShowQuestion(text);
    bool yes = ReadChoice("YN") == 'Y';
    DrawStatusLine(state);
    return yes;
}
