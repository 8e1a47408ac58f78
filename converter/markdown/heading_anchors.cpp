// SPDX-License-Identifier: MIT
#include "converter/markdown/heading_anchors.h"

#include <limits.h>
#include <locale.h>
#include <stdlib.h>
#include <wchar.h>
#include <wctype.h>

// Letters are told and lowered by the tables of the C.UTF-8 locale, whatever
// the user's locale, so that every machine forms the same anchors; the
// locale is the thread's while an anchor is formed.
class AnchorLocale {
public:
    AnchorLocale() {
        // Made once, at the first use, and kept for the rest of the run, so the destructor
        // restores the thread's locale but does not free this one.
        static locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        if (utf8 != nullptr) previous_ = uselocale(utf8);
    }
    ~AnchorLocale() {
        if (previous_ != nullptr) uselocale(previous_);
    }
    // A successful uselocale returns the earlier locale, which is not null, so previous_ also
    // tells whether the switch took place.
    bool Usable() const { return previous_ != nullptr; }

private:
    locale_t previous_ = nullptr;
};

// The combining diacritical marks, which GitHub keeps beside the letters.
static bool IsCombiningMark(wint_t c) { return c >= 0x300 && c <= 0x36F; }

static bool IsAsciiLetterOrDigit(wint_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

static bool KeptInAnchor(wint_t c) {
    if (c < 0x80) return IsAsciiLetterOrDigit(c) || c == '_' || c == '-' || c == ' ';
    return iswalnum(c) || IsCombiningMark(c);
}

// Calls take(character, its bytes) for each character of UTF-8 text, in
// lower case; a byte that starts no valid character comes as WEOF.
template <typename Take>
static void ForEachLowerCharacter(std::string_view text, Take take) {
    // Held until the loop ends, so that the calls of take, with their iswalnum and wcrtomb, run
    // under the same locale as the decoding.
    AnchorLocale locale;
    mbstate_t state{};
    for (size_t at = 0; at < text.size();) {
        uint8_t byte = static_cast<uint8_t>(text[at]);
        if (byte < 0x80) {
            take(static_cast<wint_t>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte), text.substr(at, 1));
            ++at;
            continue;
        }
        wchar_t c = 0;
        // Without the locale each byte above ASCII is treated as invalid: GitHubAnchor then drops
        // it, while LenientAnchor keeps it as it stands.
        size_t length = locale.Usable() ? mbrtowc(&c, text.data() + at, text.size() - at, &state)
                                        : static_cast<size_t>(-1);
        // The error results of mbrtowc, -1 and -2, are huge as size_t and so exceed the bytes
        // left. The state is reset, as it is unspecified after an error, and one byte is skipped
        // to find the next character.
        if (length == 0 || length > text.size() - at) {
            state = mbstate_t{};
            take(WEOF, text.substr(at, 1));
            ++at;
            continue;
        }
        take(towlower(static_cast<wint_t>(c)), text.substr(at, length));
        at += length;
    }
}

// Called within ForEachLowerCharacter, so in the anchor locale.
static void AppendCharacter(std::string& text, wint_t c, std::string_view original) {
    if (c < 0x80) {
        text += static_cast<char>(c);
        return;
    }
    char bytes[MB_LEN_MAX];
    mbstate_t state{};
    size_t length = c != WEOF ? wcrtomb(bytes, static_cast<wchar_t>(c), &state) : static_cast<size_t>(-1);
    // What has no lower-case form to write, an invalid byte included, keeps its original bytes.
    if (length == static_cast<size_t>(-1)) text += original;
    else text.append(bytes, length);
}

std::string GitHubAnchor(std::string_view headingText) {
    std::string anchor;
    // "C++ & Rust" becomes "c--rust": the signs are dropped, but both spaces leave their '-'.
    ForEachLowerCharacter(headingText, [&](wint_t c, std::string_view original) {
        if (c == WEOF || !KeptInAnchor(c)) return;
        if (c == ' ') anchor += '-';
        else AppendCharacter(anchor, c, original);
    });
    return anchor;
}

std::string LenientAnchor(std::string_view anchor) {
    std::string lower;
    ForEachLowerCharacter(anchor, [&](wint_t c, std::string_view original) { AppendCharacter(lower, c, original); });
    size_t first = lower.find_first_not_of('-');
    if (first == std::string::npos) return std::string();
    return lower.substr(first, lower.find_last_not_of('-') - first + 1);
}

void AddHeadingAnchor(AnchorTable& table, std::string_view headingText) {
    std::string base = GitHubAnchor(headingText);
    std::string anchor = base;
    // Each candidate is tested against all anchors so far, not just counted. After "Setup" and
    // "Setup-1", a second "Setup" finds "setup-1" taken and becomes "setup-2".
    for (uint32_t repeat = 1; table.Exact.count(anchor) != 0; ++repeat) anchor = base + "-" + std::to_string(repeat);
    uint32_t heading = static_cast<uint32_t>(table.Anchors.size());
    table.Exact.emplace(anchor, heading);
    // emplace leaves an existing key alone, so the first heading keeps it. The index is the count
    // of anchors before this one, so headings must be entered in the order in which EnterHeadings
    // numbers them.
    table.Lenient.emplace(LenientAnchor(anchor), heading);
    table.Anchors.push_back(anchor);
}

static int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

static std::string DecodePercentEscapes(std::string_view text) {
    std::string decoded;
    for (size_t at = 0; at < text.size(); ++at) {
        // Both digits must be there and valid, else the '%' stays as text. "%41" gives 4 * 16 + 1
        // = 65, the letter A; a character of several bytes is put together from its escapes one by
        // one.
        if (text[at] == '%' && at + 2 < text.size() && HexValue(text[at + 1]) >= 0 && HexValue(text[at + 2]) >= 0) {
            decoded += static_cast<char>(HexValue(text[at + 1]) * 16 + HexValue(text[at + 2]));
            at += 2;
        } else {
            decoded += text[at];
        }
    }
    return decoded;
}

int32_t FindHeading(const AnchorTable& table, std::string_view fragment) {
    std::string anchor = DecodePercentEscapes(fragment);
    auto exact = table.Exact.find(anchor);
    if (exact != table.Exact.end()) return static_cast<int32_t>(exact->second);
    std::string key = LenientAnchor(anchor);
    // A heading made only of symbols has an empty key in the table too, so an empty fragment or
    // one of dashes alone would otherwise match it.
    if (key.empty()) return NoHeading;
    auto lenient = table.Lenient.find(key);
    return lenient != table.Lenient.end() ? static_cast<int32_t>(lenient->second) : NoHeading;
}
