/*
 * Holds the motion of a body between fixed steps: velocities, sleep and shoves are only recorded
 * here, for Simulation to load into its solver in the next step.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Simulation.h"

namespace platform {

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic == m_kinematic)
        return;
    m_kinematic = kinematic;
    Sleep();
    // Sleep was called to clear the motion and the bump. Left asleep, a body that is made dynamic
    // again would hang in place until something woke it.
    m_sleeping = false;
    if (IsRunning())
        PhysicsWorld::Instance().Bodies().Enlist(*this);
}

void RigidBody::SetVelocity(vec3 velocity) {
    SetMotion(m_velocity, velocity);
}

void RigidBody::SetAngularVelocity(vec3 velocity) {
    SetMotion(m_spin, velocity);
}

void RigidBody::SetMotion(vec3& motion, vec3 value) {
    if (m_kinematic || !IsFinite(value))
        return;
    motion = value;
    m_sleeping = m_sleeping && value == vec3(0);
}

void RigidBody::Sleep() {
    m_sleeping = true;
    m_velocity = m_spin = vec3(0);
    m_bump.reset();
}

void RigidBody::Shove(vec3 point, vec3 velocity, float mass) {
    // Simulation later divides by the mass and pushes along the direction of the velocity, so
    // neither may be zero.
    if (m_kinematic || !IsFinite(point + velocity) || Normalized(velocity) == vec3(0) || !(mass > 0))
        return;
    m_bump = {point, velocity, mass};
    m_sleeping = false;
}

void RigidBody::WhenEnabled() {
    PhysicsWorld::Instance().Bodies().Enlist(*this);
    PhysicsWorld::Instance().Relink(Object());
}

void RigidBody::WhenDisabled() {
    PhysicsWorld::Instance().Bodies().Dismiss(*this);
    PhysicsWorld::Instance().Relink(Object());
    m_sleeping = false;
}

} // namespace platform
