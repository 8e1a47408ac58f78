#include "converter/ask_yes_no.h"

#include "converter/stop_converter.h"
#include "platform/console.h"
#include "platform/keyboard.h"

void StopIfInputEnded(ConverterState& state) {
    if (InputEnded()) FatalError(state, "Input ended before the answer was given.");
}

BiosKey ReadAnswerKey(ConverterState& state) {
    BiosKey key = ReadKeyExt();
    StopIfInputEnded(state);
    return key;
}

static bool Accepted(uint8_t key, bool escAccepted) {
    return key == AnswerYes || key == AnswerNo || key == AnswerEnter || (escAccepted && key == AnswerEsc);
}

uint8_t AskYesNo(ConverterState& state, const ShortString& question, bool escAccepted) {
    ConsoleWrite(question);
    if (ConsoleWhereX() > 1) ConsoleGotoXY(ConsoleWhereX() - 1, ConsoleWhereY());
    uint8_t answer;
    for (;;) {
        BiosKey key = ReadAnswerKey(state);
        answer = UpperCaseByte(key.Code);
        // An extended key's scan code is no letter, even where its value is one.
        if (!key.Extended && Accepted(answer, escAccepted)) break;
    }
    ConsoleWriteChar(answer == AnswerYes ? 'Y' : 'N');
    ConsoleWriteLine();
    return answer;
}

uint8_t AskYesNo(ConverterState& state, const char* question, bool escAccepted) {
    return AskYesNo(state, MakeShortString(question), escAccepted);
}
