#pragma once

#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"

#include <span>

namespace qv::Utils {

/// Ray casts between two points that pass through given objects and their descendants, by moving those to a reserved
/// layer while the ray is cast. `hitInfo` is filled when the answer is true.
class Raycast {
public:
    static constexpr int IgnoredLayerId = 31;
    static constexpr LayerMask IgnoredMask = ~LayerBit(IgnoredLayerId);

    static bool Cast(vec3 vFrom, vec3 vTo, RayHit& hitInfo, SceneObject& ignoreObject);
    static bool Cast(vec3 vFrom, vec3 vTo, RayHit& hitInfo, std::span<SceneObject* const> ignoreObjects);
};

} // namespace qv::Utils
