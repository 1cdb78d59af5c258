#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

#include <optional>

namespace platform {

class Collider;

/// The start of a contact, as Component::WhenCollided gets it on both sides. At least one side is a simulated
/// rigid body.
struct Collision {
    /// The other side.
    Collider* collider = nullptr;
    vec3 point{0};
    /// Away from the other side.
    vec3 normal{0};
};

/// Makes one body of the colliders on its object and its descendants. Gravity and contacts move it in the fixed
/// step, and character controllers that walk into it shove it. Moving its object by hand teleports it.
/// It passes through a character that it was placed inside of, so a thrower does not hit itself.
///
/// A kinematic body is moved by hand only: it gives colliders an owner and makes triggers notice them. A body on
/// the object of a character controller is always kinematic.
class RigidBody : public Component {
public:
    struct Properties {
        float mass = 1;
        bool useGravity = true;
        /// The share of its speed, and of its spin, that it loses each second.
        float drag = 0;
        float spinDrag = 0.3f;
        float friction = 0.6f;
        /// 0 lands dead, 1 loses no height.
        float bounciness = 0;
    };

    RigidBody() = default;
    explicit RigidBody(const Properties& initial) : properties(initial) {}

    bool IsKinematic() const { return m_kinematic; }
    /// Turning it on also clears the motion.
    void SetKinematic(bool kinematic);

    vec3 Velocity() const { return m_velocity; }
    /// Anything but zero wakes the body.
    void SetVelocity(vec3 velocity);
    /// Radians a second about each world axis.
    vec3 AngularVelocity() const { return m_spin; }
    void SetAngularVelocity(vec3 velocity);

    /// Stops it until something bumps into it. Bodies that come to rest fall asleep by themselves.
    void Sleep();
    bool IsSleeping() const { return m_sleeping; }

    /// Has something of the given mass bump into it at a point, in the next fixed step.
    void Shove(vec3 point, vec3 velocity, float mass);

    Properties properties;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    friend class Simulation;

    struct Bump {
        vec3 point;
        vec3 velocity;
        float mass;
    };

    void SetMotion(vec3& motion, vec3 value);

    vec3 m_velocity{0};
    vec3 m_spin{0};
    std::optional<Bump> m_bump;
    bool m_sleeping = false;
    bool m_kinematic = false;
};

} // namespace platform
