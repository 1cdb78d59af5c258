/*
 * The ignored trees change layer only for the length of one cast: record, move, cast, restore.
 */
#include "framework/utils/Raycast.h"

#include "framework/utils/Layers.h"

namespace qv::Utils {

bool Raycast::Cast(vec3 vFrom, vec3 vTo, RayHit& hitInfo, SceneObject& ignoreObject) {
    SceneObject* const only[] = {&ignoreObject};
    return Cast(vFrom, vTo, hitInfo, only);
}

bool Raycast::Cast(vec3 vFrom, vec3 vTo, RayHit& hitInfo, std::span<SceneObject* const> ignoreObjects) {
    // All are recorded before any is moved, since one may lie inside another.
    LayersInfo layers;
    for (const SceneObject* object : ignoreObjects)
        Layers::CollectLayersInfo(*object, layers);
    for (SceneObject* object : ignoreObjects)
        Layers::SetLayerReqursive(*object, IgnoredLayerId);

    // The mask leaves out just the reserved layer, so anything that already stands on it is passed
    // through as well.
    const std::optional<RayHit> hit = Physics::CastRay(vFrom, vTo - vFrom, glm::distance(vFrom, vTo), IgnoredMask);

    for (SceneObject* object : ignoreObjects)
        Layers::SetLayerReqursive(*object, layers);
    // A miss overwrites `hitInfo` with a default one, so no earlier hit survives.
    hitInfo = hit.value_or(RayHit{});
    return hit.has_value();
}

} // namespace qv::Utils
