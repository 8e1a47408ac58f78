// SPDX-License-Identifier: MIT
// The converter's yes/no questions, and its reading of keys that answer them.
#pragma once
#include <stdint.h>

#include "converter/converter_state.h"
#include "format/short_string.h"
#include "platform/keyboard.h"

constexpr uint8_t AnswerYes = 'Y', AnswerNo = 'N', AnswerEnter = KeyEnter, AnswerEsc = KeyEsc;

// Writes question, which ends in the default letter N, puts the cursor on
// that letter and reads keys (letters upper-cased) until Y, N, Enter or,
// with escAccepted, Esc arrives; other keys are ignored. The letter of the
// answer ("Y" for Y, "N" for the others) is written over the default one,
// then a line end. Returns the accepted key.
uint8_t AskYesNo(ConverterState& state, const char* question, bool escAccepted);

// Ends the run with a message when the last key read was the end of the
// input: there is no one left to answer.
void StopIfInputEnded(ConverterState& state);
