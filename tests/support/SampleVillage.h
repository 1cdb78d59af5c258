#pragma once

#include "platform/graphics/Camera.h"

namespace qv {

/// A stand-in for a battle level, to look at and to time the renderer with: merged ground, houses and trees, and 50
/// jointed figures. Returns its bounds.
Bounds BuildSampleVillage();

/// A camera behind the figure at the village's centre, which then sees about 50,000 triangles.
Camera& AddVillageCamera();

} // namespace qv
