#pragma once

namespace qv::content {

struct HudPlaces;

/// Adds the emoji panel and the group's chat, with their buttons, to the heads-up display.
void AddBattleChat(const HudPlaces& places);

} // namespace qv::content
