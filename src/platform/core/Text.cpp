/*
 * Decodes and encodes UTF-8 and builds the string helpers on that. Next reads one character and
 * Append writes one; Mapped runs a function between the two, which is how Sanitized, Lower and
 * Upper work. An invalid sequence becomes kReplacement and is not an error. Next must be given an
 * offset inside the text, so the loops test the offset before each call.
 */
#include "platform/core/Text.h"

#include <charconv>

namespace platform::text {

namespace {

/// A stretch of capitals, `stride` apart, whose small letters lie `offset` further on.
struct CaseRange {
    char32_t first;
    char32_t last;
    char32_t offset;
    char32_t stride;

    // With a stride of 2, capitals and small letters alternate: in the row from 0x139, 0x141 is 8
    // steps in and a capital, while 0x142 is 9 steps in and is not.
    bool HasCapital(char32_t c) const { return c >= first && c <= last && (c - first) % stride == 0; }
};

constexpr CaseRange kCaseRanges[] = {
    {'A', 'Z', 32, 1},    {0xC0, 0xD6, 32, 1},  {0xD8, 0xDE, 32, 1},   {0x100, 0x12E, 1, 2},  {0x139, 0x147, 1, 2},
    {0x14A, 0x176, 1, 2}, {0x179, 0x17D, 1, 2}, {0x400, 0x40F, 80, 1}, {0x410, 0x42F, 32, 1},
};

char32_t ToLower(char32_t c) {
    for (const CaseRange& range : kCaseRanges)
        if (range.HasCapital(c))
            return c + range.offset;
    return c;
}

char32_t ToUpper(char32_t c) {
    // c - range.offset can wrap below zero to a huge value, which lies past the end of each row
    // and so matches none.
    for (const CaseRange& range : kCaseRanges)
        if (range.HasCapital(c - range.offset))
            return c - range.offset;
    return c;
}

std::string Mapped(std::string_view text, char32_t (*map)(char32_t)) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();)
        Append(result, map(Next(text, offset)));
    return result;
}

std::size_t UnitsOf(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes no leading plus, so one is dropped: "+5" gives 5, while "+-5" keeps its
    // plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace

char32_t Next(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80)
        return lead;
    if (lead < 0xC2 || lead > 0xF4)
        return kReplacement;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Narrowing the second byte rules out over-long forms, surrogates and values beyond the last character.
    unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    // Keeps the lead's own bits of the character: 0xE2 0x82 0xAC gives 2, then 0x82, then 0x20AC.
    char32_t character = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i, ++offset, low = 0x80, high = 0xBF) {
        const unsigned byte = offset < text.size() ? static_cast<unsigned char>(text[offset]) : 0;
        // The bad byte is not consumed, so the next call starts on it: 0xC3 0x41 gives
        // kReplacement and then 'A'. Text that ends early reads as 0 here and fails as well.
        if (byte < low || byte > high)
            return kReplacement;
        character = character << 6 | (byte & 0x3F);
    }
    return character;
}

void Append(std::string& text, char32_t character) {
    if (character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        character = kReplacement;
    if (character < 0x80) {
        text += char(character);
        return;
    }
    const int following = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // Only the low byte survives the cast. For 0x20AC, following is 2, 0xFF80 >> 2 ends in 0xE0
    // and 0x20AC >> 12 adds 2, giving 0xE2.
    text += char(0xFF80 >> following | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i)
        text += char(0x80 | (character >> 6 * i & 0x3F));
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();)
        characters += Next(text, offset);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters)
        Append(text, character);
    return text;
}

std::string Sanitized(std::string_view bytes) {
    return Mapped(bytes, [](char32_t c) { return c; });
}

std::size_t Length16(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t offset = 0; offset < text.size();)
        units += UnitsOf(Next(text, offset));
    return units;
}

std::string_view Prefix16(std::string_view text, std::size_t units) {
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        const std::size_t needed = UnitsOf(Next(text, offset));
        // A letter and then an emoji, with 2 units allowed, gives just the letter: 1 unit is left
        // and the emoji needs 2.
        if (needed > units)
            return text.substr(0, start);
        units -= needed;
    }
    return text;
}

std::string Lower(std::string_view text) {
    return Mapped(text, ToLower);
}

std::string Upper(std::string_view text) {
    return Mapped(text, ToUpper);
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at the start forever, so it is ruled out. Inserted text is not
    // searched again: "aaa" with "aa" replaced by "b" gives "ba".
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t at = 0; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1))
        pieces.push_back(text.substr(0, at));
    // The rest is added even when empty, so "a," split at the comma gives "a" and "", and an empty
    // text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::optional<std::int64_t> ParseInt(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    return Parse<double>(text);
}

} // namespace platform::text
