// Small edits of a ShortString that the converter makes in several places.
#pragma once

#include "format/short_string.h"

void RemoveTrailingSpaces(ShortString& text);
