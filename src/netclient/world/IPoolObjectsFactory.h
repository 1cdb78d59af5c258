#pragma once

#include "platform/scene/Template.h"

namespace qv::MMO::Client::World {

/// Supplied by the game layer, for the effects of scene objects.
class IPoolObjectsFactory {
public:
    virtual ~IPoolObjectsFactory() = default;

    /// Plays a pooled copy of `effect` and returns its object. The copy goes back to the pool after `fNotUseTime`
    /// seconds, or after the template's own time when that is longer.
    virtual SceneObject* SpawnEffect(const AnyTemplate& effect, vec3 position, quat rotation, float fNotUseTime) = 0;
};

} // namespace qv::MMO::Client::World
