#include "toolkit/read_key.h"

#include "platform/keyboard.h"

BiosKey ReadKeyExt() {
    BiosKey key;
    key.Code = ReadKey();
    if (key.Code == 0 && !InputEnded()) {
        key.Code = ReadKey();
        key.Extended = true;
    }
    return key;
}

void WaitForKeyAndDrain() {
    ReadKey();
    while (KeyPressed()) ReadKey();
}
