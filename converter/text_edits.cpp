#include "converter/text_edits.h"

void RemoveTrailingSpaces(ShortString& text) {
    while (text.Length() > 0 && text[text.Length()] == ' ') text.Data[0] = text.Length() - 1;
}
