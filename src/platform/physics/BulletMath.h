#pragma once

#include "platform/core/Math.h"

#include <LinearMath/btTransform.h>

// For the physics' .cpp files alone.
namespace platform {

inline btVector3 ToBullet(vec3 v) {
    return {v.x, v.y, v.z};
}
inline vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

inline btTransform ToBullet(vec3 position, quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

} // namespace platform
