#pragma once

#include "platform/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One character with what the tags around it ask for.
struct StyledChar {
    char32_t code = 0;
    std::optional<Color> color;
    float size = 0; ///< 0 is the label's own size.
};

/// The tags of `Label::SetMarkup`: `<color=#RRGGBB>`, `<color=#RRGGBBAA>`, `<color=red>` and `<size=40>`,
/// each with its closing tag. They nest; anything else between angle brackets is ordinary text.
namespace Markup {

/// Wraps text from outside (a name, a chat line) so that it is shown as typed wherever it is put in markup.
std::string Literal(std::string_view foreign);

/// What a reader sees of `markup`.
std::string Strip(std::string_view markup);

std::vector<StyledChar> Parse(std::string_view markup);
std::vector<StyledChar> Unstyled(std::string_view text);

} // namespace Markup
} // namespace platform
