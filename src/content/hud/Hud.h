#pragma once

namespace qv {

class GameRules;

namespace content {

/// Builds a level's heads-up display for the mode of `rules`, and sets the rules' interface fields. Call it while the
/// level is being built, after the rules' object has its picture and its scene objects.
void BuildHud(GameRules& rules);

} // namespace content
} // namespace qv
