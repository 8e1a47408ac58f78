// SPDX-License-Identifier: MIT
// Text between the Markdown source, the parser (UTF-8) and the PC character set.
#pragma once

#include <stdint.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/transcode.h"

// The source as the parser reads it. Whether it is UTF-8 is decided once for
// the whole source, as for text files. A source that is not is the PC
// character set: each of its bytes of 128 or more reaches the parser as a
// character of the private-use area, which PcText turns back into the byte.
struct ParserInput {
    std::string Text;
    SourceEncoding Encoding;
};
ParserInput MakeParserInput(std::string_view source);

// Text from the parser in the PC character set: its multi-byte characters
// transcoded as those of a UTF-8 text file are, a control byte other than TAB
// as '?', so that no source byte steers the document. The characters that
// have no form in the PC character set and became '?' are added to replaced.
struct ReplacedCharacter {
    uint32_t CodePoint;
    size_t Offset;  // where it starts in the text
};
std::string PcText(std::string_view text, const SourceEncoding& source,
                   std::vector<ReplacedCharacter>* replaced = nullptr);
// The same, appended to pc.
void AppendPcText(std::string& pc, std::string_view text, const SourceEncoding& source,
                  std::vector<ReplacedCharacter>* replaced = nullptr);
