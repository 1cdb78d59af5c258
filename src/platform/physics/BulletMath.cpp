/*
 * Copies vectors and rotations between the platform's math types and Bullet's, axes and units
 * unchanged.
 */
#include "platform/physics/BulletMath.h"

#include <LinearMath/btTransform.h>

namespace platform {

btVector3 ToBullet(vec3 v) {
    return {v.x, v.y, v.z};
}
vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
quat FromBullet(const btQuaternion& q) {
    // Here w goes first, whereas btQuaternion's constructor takes it last.
    return {q.w(), q.x(), q.y(), q.z()};
}

btTransform ToBullet(vec3 position, quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

} // namespace platform
