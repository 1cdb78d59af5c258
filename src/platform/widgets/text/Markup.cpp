/*
 * Turns markup into a flat list of characters that each carry their colour and size. Parser walks
 * the text once, and stacks of open colours and sizes supply the innermost style to each run it
 * appends. Whatever is not a valid tag falls through as ordinary text, so parsing has no error
 * result. Literal escapes `<` as a tag of its own, which Strip and Unstyled turn back by going
 * through the same parser.
 */
#include "platform/widgets/text/Markup.h"

#include "platform/core/Text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace platform::Markup {
namespace {

constexpr std::string_view kBracketTag = "<lt>";
constexpr uint32_t kLargestSize = 200;
// Bounds the search for `>`, so a stray `<` does not scan the whole rest. The longest colour form,
// `<color=#RRGGBBAA>`, has 17 characters.
constexpr size_t kLongestTag = 20;

// The whole of `digits` must be consumed: empty text, trailing characters such as in "40px" and
// values beyond 32 bits all give nothing.
std::optional<uint32_t> ParseNumber(std::string_view digits, int base) {
    uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto result =
        std::from_chars(digits.data(), end, value, base); // NOLINT(bugprone-suspicious-stringview-data-usage)
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view value) {
    constexpr std::pair<std::string_view, std::string_view> kNames[] = {{"red", "#FF0000"},   {"green", "#00FF00"},
                                                                        {"blue", "#0000FF"},  {"yellow", "#FFFF00"},
                                                                        {"white", "#FFFFFF"}, {"black", "#000000"}};
    for (const auto& [name, hex] : kNames) {
        if (value == name)
            value = hex;
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9))
        return std::nullopt;
    const auto number = ParseNumber(value.substr(1), 16);
    if (!number)
        return std::nullopt;
    // With nine characters the last two digits are alpha: #FF000080 gives the colour 0xFF0000 and
    // an alpha of 128 / 255.
    return value.size() == 7 ? Color::Hex(*number) : Color::Hex(*number >> 8, float(*number & 0xFF) / 255);
}

class Parser {
public:
    std::vector<StyledChar> Run(std::string_view markup) {
        while (!markup.empty()) {
            const size_t close = markup.substr(0, kLongestTag).find('>');
            const bool isTag = markup[0] == '<' && close != std::string_view::npos;
            if (isTag && ApplyTag(markup.substr(0, close + 1))) {
                markup.remove_prefix(close + 1);
                continue;
            }
            // Searching from 1 takes in a `<` that began no tag, so every round consumes
            // something. In "< b<size=40>" the first try at a tag fails, "< b" becomes text, and
            // the next round finds the size tag.
            const std::string_view run = markup.substr(0, markup.find('<', 1));
            Append(run);
            markup.remove_prefix(run.size());
        }
        return std::move(m_chars);
    }

private:
    void Append(std::string_view run) {
        StyledChar styled;
        if (!m_colors.empty())
            styled.color = m_colors.back();
        if (!m_sizes.empty())
            styled.size = m_sizes.back();
        for (const char32_t code : text::Decode(run)) {
            styled.code = code;
            m_chars.push_back(styled);
        }
    }

    bool ApplyTag(std::string_view tag) {
        // Without `=`, npos + 1 wraps to 0 and the value starts with `<`, which parses neither as
        // a colour nor as a number. A closing tag with nothing open matches no branch and is shown
        // as typed.
        const size_t valueStart = tag.find('=') + 1;
        const std::string_view value = tag.substr(valueStart, tag.size() - 1 - valueStart);
        if (tag == kBracketTag)
            Append("<");
        else if (tag == "</color>" && !m_colors.empty())
            m_colors.pop_back();
        else if (tag == "</size>" && !m_sizes.empty())
            m_sizes.pop_back();
        else if (const auto color = ParseColor(value); color && tag.starts_with("<color="))
            m_colors.push_back(*color);
        else if (const auto size = ParseNumber(value, 10); size && tag.starts_with("<size="))
            m_sizes.push_back(float(std::clamp(*size, 1u, kLargestSize)));
        else
            return false;
        return true;
    }

    std::vector<StyledChar> m_chars;
    std::vector<Color> m_colors;
    std::vector<float> m_sizes;
};

} // namespace

// Apply it once only: a second pass would escape the `<` of `<lt>` itself, and the reader would
// see the tag.
std::string Literal(std::string_view foreign) {
    return text::Replaced(foreign, "<", kBracketTag);
}

std::string Strip(std::string_view markup) {
    std::u32string codes;
    for (const StyledChar& styled : Parse(markup))
        codes += styled.code;
    return text::Encode(codes);
}

std::vector<StyledChar> Parse(std::string_view markup) {
    return Parser().Run(markup);
}

std::vector<StyledChar> Unstyled(std::string_view text) {
    return Parse(Literal(text));
}

} // namespace platform::Markup
