#include "converter/text_edits.h"

void RemoveTrailingSpaces(ShortString& text) {
    while (text.Length() > 0 && text[text.Length()] == ' ') text.Data[0] = text.Length() - 1;
}

ShortString JoinMessage(const char* head, const ShortString& text, const char* tail) {
    ShortString message = MakeShortString(head);
    AppendText(message, text);
    AppendText(message, tail);
    return message;
}
