// SPDX-License-Identifier: MIT
#include "viewer/ask_yes_no.h"

#include "toolkit/read_key.h"
#include "viewer/page_drawing.h"

// Shows a question on the status row and reads a one-key answer. AskYesNo does both, then redraws
// the status line over the question.
void ShowQuestion(const ShortString& text) { WriteAt(1, StatusRow, QuestionAttr, text); }

void ShowQuestion(const char* text) { ShowQuestion(MakeShortString(text)); }

uint8_t ReadChoice(const char* keys) {
    uint8_t choice = KeyEsc;
    // After a failed read, choice may hold a rejected key, so Esc is returned instead.
    return ReadChoiceKey(keys, choice) ? choice : KeyEsc;
}

bool AskYesNo(ViewerState& state, const char* question) {
    ShortString text = MakeShortString(question);
    AppendText(text, " ? (Y/N) ");
    ShowQuestion(text);
    bool yes = ReadChoice("YN") == 'Y';
    DrawStatusLine(state);
    return yes;
}
