#pragma once

#include "platform/scene/SceneObject.h"

namespace qv {

namespace Rules {
class DestroyBase;
}

namespace content {

class UiNode;

/// The whole field cell by cell, with the player's own base at the bottom. It also marks what it shows in the level:
/// the roads and walls of the rules' map, the bases, the buff areas and the pick-ups.
void AddGridMinimap(const UiNode& place, Rules::DestroyBase& rules);

/// Puts an avatar on the grid minimap, in the levels that have one.
void AddAvatarMarkers(SceneObject& avatar);

} // namespace content
} // namespace qv
