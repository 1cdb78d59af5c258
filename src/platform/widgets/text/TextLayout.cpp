/*
 * Breaks styled characters into lines and trims them to a given room. The constructor collects a
 * paragraph up to each newline, asks LineLength where to cut it, and lets MakeLine place the
 * characters of each piece. CutTo works on those finished lines, relying on the `x` that MakeLine
 * set, and measures the result again.
 */
#include "platform/widgets/text/TextLayout.h"

#include <algorithm>

namespace platform {
namespace {

// In canvas units; keeps rounding in the summed advances from forcing a break or a cut.
constexpr float kSlack = 0.5f;
constexpr char32_t kEllipsis = 0x2026;

TextLine MakeLine(std::span<const PlacedChar> chars, float emptySize) {
    TextLine line{{chars.begin(), chars.end()}, 0, chars.empty() ? emptySize : 0};
    float pen = 0;
    // Only a visible character extends the width. Advances 10, 5 (blank), 10, 5 (blank) give a
    // width of 25, though the pen ends at 30.
    for (PlacedChar& placed : line.chars) {
        placed.x = pen;
        pen += placed.advance;
        line.fontSize = std::max(line.fontSize, placed.size);
        if (placed.code != ' ')
            line.width = pen;
    }
    return line;
}

/// How many characters of a paragraph go on its next line.
size_t LineLength(std::span<const PlacedChar> chars, float width, bool& splitsWord) {
    // With advances of 10 and a width of 35, "ab cd" passes the limit at `c` and breaks after the
    // blank, at 3. Blanks themselves never cause a break. The test `i > 0` puts at least one
    // character on a line, without which the constructor's loop would not end.
    size_t afterBlank = 0;
    float pen = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        pen += chars[i].advance;
        if (chars[i].code == ' ') {
            afterBlank = i + 1;
        } else if (pen > width + kSlack && i > 0) {
            splitsWord |= afterBlank == 0;
            return afterBlank ? afterBlank : i;
        }
    }
    return chars.size();
}

vec2 Extent(const std::vector<TextLine>& lines) {
    vec2 size(0);
    for (const TextLine& line : lines)
        size = {std::max(size.x, line.width), size.y + line.Height()};
    return size;
}

void EndWithEllipsis(TextLine& line, float width, FontWeight weight) {
    PlacedChar dots = line.chars.empty() ? PlacedChar() : line.chars.back();
    dots.code = kEllipsis;
    // The line's largest size keeps its height from changing, even if the largest characters are
    // erased below.
    dots.size = line.fontSize;
    dots.advance = Fonts::Shared().Advance(kEllipsis, weight) * dots.size;
    // With a width of 50, advances of 10 and dots of 12, characters ending at 38 or earlier stay,
    // which is three. The dots are added even if they alone are too wide.
    std::erase_if(line.chars, [&](const PlacedChar& c) { return c.x + c.advance + dots.advance > width; });
    line.chars.push_back(dots);
    line = MakeLine(line.chars, line.fontSize);
}

} // namespace

TextLayout::TextLayout(std::span<const StyledChar> text, const TextFormat& format) {
    Fonts& fonts = Fonts::Shared();
    std::vector<PlacedChar> paragraph;
    const auto endParagraph = [&] {
        std::span<const PlacedChar> rest = paragraph;
        // Runs once even for an empty paragraph, so a blank line, or an empty text, still gets a
        // line of the format's height.
        do {
            const size_t length = LineLength(rest, format.wrapWidth, splitsWord);
            lines.push_back(MakeLine(rest.first(length), format.size * format.scale));
            rest = rest.subspan(length);
        } while (!rest.empty());
        paragraph.clear();
    };

    for (const StyledChar& styled : text) {
        if (styled.code == '\n') {
            endParagraph();
            continue;
        }
        PlacedChar placed{styled};
        placed.size = (styled.size > 0 ? styled.size : format.size) * format.scale;
        placed.advance = fonts.Advance(styled.code, format.weight) * placed.size;
        paragraph.push_back(placed);
    }
    endParagraph();
    size = Extent(lines);
}

bool TextLayout::FitsIn(vec2 room) const {
    return size.x <= room.x + kSlack && size.y <= room.y + kSlack;
}

void TextLayout::CutTo(vec2 room, FontWeight weight) {
    const size_t allLines = lines.size();
    while (lines.size() > 1 && size.y > room.y + kSlack) {
        size.y -= lines.back().Height();
        lines.pop_back();
    }
    for (TextLine& line : lines) {
        // The last remaining line gets the ellipsis even when it is short, if lines below it were
        // dropped. Three lines of height 24 in a room 50 high leave two, the second ending in
        // dots.
        if (line.width > room.x + kSlack || (&line == &lines.back() && lines.size() < allLines))
            EndWithEllipsis(line, room.x, weight);
    }
    size = Extent(lines);
}

} // namespace platform
