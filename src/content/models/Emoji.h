#pragma once

#include "platform/widgets/Sprite.h"

#include <string_view>
#include <vector>

namespace qv::content {

class Painter;

/// The names that travel between players, in the order of the emoji panel.
std::vector<std::string_view> EmojiTags();
/// 64 units square. Null for an unknown tag.
SpritePtr EmojiSprite(std::string_view tag);
/// Draws the emoji into a larger picture; an unknown tag draws nothing.
void PaintEmoji(Painter& painter, std::string_view tag, vec2 centre, float radius);

} // namespace qv::content
