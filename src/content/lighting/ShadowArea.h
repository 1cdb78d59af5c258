#pragma once

#include "platform/graphics/Mesh.h"
#include "platform/scene/SceneObject.h"

namespace qv::content {

/// Adds a shadow area under `parent`. An avatar inside `volume` darkens wherever the world-space triangles of `cover`
/// (a roof, a canopy) are above it; the picture is baked here and needs no GL context. Let the volume reach a little
/// beyond the cover, so that the avatar is not cut off at its edge.
///
/// An avatar takes part with a GlobalShadowReceiver on its own object that writes only into materials of its own.
SceneObject& AddShadowArea(SceneObject& parent, const Bounds& volume, const MeshData& cover);

} // namespace qv::content
