#pragma once

namespace qv {

class GameRules;

namespace content {

struct HudPlaces;

/// The kill feed, the scoreboard with its button and, in the capture-point mode, the team scores and point markers.
void AddScores(const HudPlaces& places, GameRules& rules);

} // namespace content
} // namespace qv
