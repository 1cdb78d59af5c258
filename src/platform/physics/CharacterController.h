#pragma once

#include "platform/physics/Collider.h"

namespace platform {

/// Something that stopped or turned a move. Valid during the call.
struct ControllerHit {
    Collider* collider = nullptr;
    vec3 point{0};
    vec3 normal{0};
};

/// An upright capsule that moves its object only when told to. It slides along walls, climbs steps and slopes and
/// knows no gravity of its own. It is a collider too: rays hit it, triggers notice it and it blocks other characters.
class CharacterController : public CapsuleCollider {
public:
    /// By default the object's position is at the feet.
    explicit CharacterController(float radius = 0.4f, float height = 1.8f)
        : CharacterController(radius, height, {0, height / 2, 0}) {}
    CharacterController(float radius, float height, vec3 center) : CapsuleCollider(radius, height, center) {}

    /// At its end the components of the object get WhenControllerHit once for each collider that was in the way,
    /// the ground included. Does nothing while disabled, or for a displacement that is not finite.
    void Move(vec3 displacement);

    /// Whether the last move ended on something that can be stood on.
    bool IsGrounded() const { return m_grounded; }
    /// How far the last move got, divided by the time of its frame.
    vec3 Velocity() const { return m_velocity; }

    float stepHeight = 0.4f;
    /// Degrees.
    float slopeLimit = 50;

private:
    void WhenEnabled() override;
    geometry::Convex WorldShape() const override;

    vec3 m_velocity{0};
    bool m_grounded = false;
};

} // namespace platform
