/*
 * Keeps a collider's proxy in step with its object and settings. Enabling hands the proxy to the
 * physics world and listens for moves of the object; while it runs, a move or a changed setting
 * marks the proxy stale. World shapes are built on request from the object's current transform, so
 * none is stored here.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace platform {

Collider::Collider() : m_proxy(std::make_unique<ColliderProxy>(*this)) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    if (trigger == m_trigger)
        return;
    // Solids and triggers are searched in separate trees, so the proxy leaves the world before the
    // flag changes; Reshape then marks it stale.
    if (IsRunning())
        PhysicsWorld::Instance().Remove(*m_proxy);
    m_trigger = trigger;
    Reshape();
}

void Collider::SetCenter(vec3 center) {
    m_center = center;
    Reshape();
}

RigidBody* Collider::AttachedBody() const {
    return Object().GetInParents<RigidBody>();
}

void Collider::WhenEnabled() {
    PhysicsWorld& world = PhysicsWorld::Instance();
    world.Add(*m_proxy);
    Object().Moved().Add(this, [this, &world] { world.MarkStale(*m_proxy); });
}

void Collider::WhenDisabled() {
    Object().Moved().Remove(this);
    PhysicsWorld::Instance().Remove(*m_proxy);
}

void Collider::Reshape() {
    m_proxy->ancestry = 0;
    if (IsRunning())
        PhysicsWorld::Instance().MarkStale(*m_proxy);
}

geometry::Box Collider::WorldBox(vec3 center, vec3 size) const {
    return {Object().ToWorld(center), glm::mat3_cast(Object().Rotation()),
            glm::abs(size * Object().WorldScale()) / 2.0f};
}

geometry::Capsule Collider::WorldCapsule(float radius, float height) const {
    // A mirrored object has negative scale, yet lengths must stay positive.
    const vec3 scale = glm::abs(Object().WorldScale());
    const bool isSphere = height <= 2 * radius;
    // A capsule's radius ignores the y scale, which stretches its length instead: radius 0.5 and
    // height 2 at scale (1, 3, 1) keep radius 0.5 and reach 2.5 each way, 6 in all. A sphere takes
    // the largest of the three scales, here 1.5.
    const float worldRadius = std::abs(radius) * std::max({scale.x, scale.z, isSphere ? scale.y : 0});
    // Never below zero, so a wide, flat scale ends in a sphere.
    const vec3 reach = Object().Up() * std::max(height * scale.y / 2 - worldRadius, 0.0f);
    const vec3 middle = Object().ToWorld(m_center);
    return {middle - reach, middle + reach, worldRadius};
}

BoxCollider::BoxCollider(vec3 size, vec3 center) : m_size(size) {
    SetCenter(center);
}

void BoxCollider::SetSize(vec3 size) {
    m_size = size;
    Reshape();
}

SphereCollider::SphereCollider(float radius, vec3 center) : m_radius(radius) {
    SetCenter(center);
}

void SphereCollider::SetRadius(float radius) {
    m_radius = radius;
    Reshape();
}

CapsuleCollider::CapsuleCollider(float radius, float height, vec3 center) : m_radius(radius), m_height(height) {
    SetCenter(center);
}

void CapsuleCollider::SetSize(float radius, float height) {
    m_radius = radius;
    m_height = height;
    Reshape();
}

MeshCollider::MeshCollider(std::span<const vec3> positions, std::span<const std::uint32_t> indices) {
    SetTriangles(positions, indices);
}

void MeshCollider::SetTriangles(std::span<const vec3> positions, std::span<const std::uint32_t> indices) {
    Proxy().mesh = std::make_unique<TriangleMesh>(positions, indices);
    m_bounds = Proxy().mesh->LocalBounds();
    Reshape();
}

geometry::Convex MeshCollider::WorldShape() const {
    return WorldBox(Center() + m_bounds.Center(), m_bounds.Size());
}

} // namespace platform
