#pragma once

#include "platform/core/Math.h"

class btQuaternion;
class btTransform;
class btVector3;

// For the physics' .cpp files alone.
namespace platform {

btVector3 ToBullet(vec3 v);
vec3 FromBullet(const btVector3& v);
quat FromBullet(const btQuaternion& q);
btTransform ToBullet(vec3 position, quat rotation);

} // namespace platform
