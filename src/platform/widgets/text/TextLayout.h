#pragma once

#include "platform/widgets/text/Fonts.h"
#include "platform/widgets/text/Markup.h"

#include <limits>
#include <span>

namespace platform {

struct TextFormat {
    float size = 24;
    FontWeight weight = FontWeight::Regular;
    float scale = 1; ///< Applies to `size` and to size tags alike.
    float wrapWidth = std::numeric_limits<float>::infinity();
};

struct PlacedChar : StyledChar {
    float x = 0; ///< From the start of its line.
    float advance = 0;
};

struct TextLine {
    std::vector<PlacedChar> chars; ///< With their final sizes.
    float width = 0;               ///< Without trailing blanks.
    float fontSize = 0;            ///< The largest on the line.

    float Height() const { return fontSize * Fonts::kLineHeight; }
};

/// Text broken into lines, in canvas units. Lines break at blanks, and inside a word only when it is
/// wider than a whole line.
struct TextLayout {
    TextLayout() = default;
    TextLayout(std::span<const StyledChar> text, const TextFormat& format);

    bool FitsIn(vec2 room) const;

    /// Drops what does not fit and ends with an ellipsis; the first line always stays.
    void CutTo(vec2 room, FontWeight weight);

    std::vector<TextLine> lines;
    vec2 size{0};
    bool splitsWord = false;
};

} // namespace platform
