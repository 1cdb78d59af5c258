#pragma once

namespace qv {

class GameRules;

namespace content {

struct HudPlaces;

/// The minimap of the rules' mode, and the large map that a press on it opens.
void AddMaps(const HudPlaces& places, GameRules& rules);

} // namespace content
} // namespace qv
