// SPDX-License-Identifier: MIT
#include "converter/ask_yes_no.h"

#include "converter/stop_converter.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "toolkit/read_key.h"

void StopIfInputEnded(ConverterState& state) {
    if (InputEnded()) FatalError(state, "Input ended before the answer was given.");
}

uint8_t AskYesNo(ConverterState& state, const char* question, bool escAccepted) {
    ConsoleWrite(question);
    if (ConsoleWhereX() > 1) ConsoleGotoXY(ConsoleWhereX() - 1, ConsoleWhereY());
    uint8_t answer = AnswerNo;
    // At the end of the input the run stops here: no one is left to answer.
    if (!ReadChoiceKey(escAccepted ? "YN\r\x1b" : "YN\r", answer)) StopIfInputEnded(state);
    ConsoleWriteChar(answer == AnswerYes ? 'Y' : 'N');
    ConsoleWriteLine();
    return answer;
}
