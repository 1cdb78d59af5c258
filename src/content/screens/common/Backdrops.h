#pragma once

#include "content/models/Model.h"
#include "platform/core/Base.h"

namespace platform {
class Camera;
class SceneObject;
} // namespace platform

namespace qv::content {

/// The camera and the ears of a scene outside a battle.
Camera& AddScreenCamera(SceneObject& parent, float fieldOfView);

/// A heap of white puffs about `size` wide.
void AddCloud(Model& model, vec3 centre, float size);

/// The drop aircraft on its way over the sea, with its own camera and light. It flies at `place`, given in units right
/// of and above the middle of the picture; the picture is about 44 units high there.
void AddFlightBackdrop(vec2 place);

} // namespace qv::content
