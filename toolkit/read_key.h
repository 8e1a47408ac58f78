// SPDX-License-Identifier: MIT
// The keyboard as both programs ask it: drained after a message, or asked a
// one-key question.
#pragma once
#include <stdint.h>

#include "platform/keyboard.h"

// Waits for a key, then reads and drops every key that is waiting, keys
// typed ahead included.
void WaitForKeyAndDrain();

// The answer to a one-key question: reads keys until one whose code, a
// letter upper-cased, is among keys; extended keys never count. False at
// the end of the input.
bool ReadChoiceKey(const char* keys, uint8_t& choice);
