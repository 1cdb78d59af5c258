#pragma once

#include "platform/scene/SceneObject.h"

namespace qv::content {

// Each of these gives a scene its sun, sky, ambient light and fog, and shadows that follow the quality level. The
// shadows find the player's camera by themselves, also one that is made later. They return the object that directs
// the shadows: while it is inactive there are none, and the sun still shines.
//
// Every lit renderer casts and receives unless told otherwise. Switch `castsShadows` off on flat ground, and both
// switches on distant backdrops.

/// Daylight for a battle level. `levelBounds` holds all of its ground and scenery.
SceneObject& AddBattleLighting(const Bounds& levelBounds);

/// A softer light with crisp shadows, for a stand that is seen from a few units away. The sun shines along
/// `sunEuler`; the default lights the side of a model that faces a camera looking along z.
SceneObject& AddGarageLighting(const Bounds& stageBounds, vec3 sunEuler = {42, 35, 0});

} // namespace qv::content
