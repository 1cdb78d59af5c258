#pragma once

#include "platform/graphics/Renderer.h"

namespace qv::content {

/// Builds the default parachute on `root`, whose origin is at the feet of the character hanging from it; the canopy
/// is 4.4 wide and about 3.8 up. The pattern is the "_MainTex" of the returned renderer's material; it reads
/// upright from behind.
///
/// While `root` is active beside a character (under the same parent), it turns with that character and has it hold
/// the lines.
MeshRenderer& BuildParachute(SceneObject& root);

/// The canopy with its lines.
MeshPtr ParachuteMesh();

/// 0, the default, and the custom item id of every other parachute, in rising order.
std::vector<int> ParachuteIds();
/// Painted at the first request. Null for an id that is not a parachute.
TexturePtr ParachuteTexture(int id);

} // namespace qv::content
