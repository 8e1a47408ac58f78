// SPDX-License-Identifier: MIT
// One-key questions on row 25: yes or no, and the printing dialogue's letter choices.
#pragma once
#include <stdint.h>

#include "format/short_string.h"
#include "platform/keyboard.h"
#include "toolkit/display.h"
#include "viewer/viewer_state.h"

constexpr TextAttr QuestionAttr = MakeAttr(14, 1);

// Writes text from column 1 of row 25 in the question attribute.
void ShowQuestion(const ShortString& text);
void ShowQuestion(const char* text);

// Reads keys until one of keys (upper-case letters, Esc) comes and returns
// it; letters count in either case, extended keys never. At the end of the
// input the answer is Esc.
uint8_t ReadChoice(const char* keys);

// The question followed by " ? (Y/N) "; every key but Y and N is ignored,
// Esc and Enter included. The key-help line is drawn again afterwards.
// At the end of the input the answer is N.
bool AskYesNo(ViewerState& state, const char* question);
