#pragma once

#include "platform/core/Math.h"
#include "platform/physics/Geometry.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

class RigidBody;
struct ColliderProxy;

/// A solid shape, or a trigger volume, that follows its object's position, rotation and scale while it is enabled.
///
/// A trigger notices the colliders that move by a rigid body or a character controller (on their own object or an
/// ancestor), never plain scenery. In the fixed step, the components of both objects, and of their rigid bodies'
/// objects, get WhenTriggerEntered and WhenTriggerLeft with the other collider. Being disabled counts as leaving;
/// being destroyed goes unreported.
///
/// Colliders on the descendants of a character controller are hit zones: queries and triggers see them, but they
/// block nothing. Leave them solid, since queries pass through triggers unless asked otherwise.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return m_trigger; }
    void SetTrigger(bool trigger);

    /// The middle of the shape in the object's own space.
    vec3 Center() const { return m_center; }
    void SetCenter(vec3 center);

    /// The rigid body on this object or on its nearest ancestor that has one; null without any.
    RigidBody* AttachedBody() const;

protected:
    Collider();

    void WhenEnabled() override;
    void WhenDisabled() override;

    /// Call after a change of size.
    void Reshape();

    /// The shape in world space. For a mesh, the box round it.
    virtual geometry::Convex WorldShape() const = 0;
    geometry::Box WorldBox(vec3 center, vec3 size) const;
    geometry::Capsule WorldCapsule(float radius, float height) const;

    ColliderProxy& Proxy() { return *m_proxy; }

private:
    friend class PhysicsWorld;

    std::unique_ptr<ColliderProxy> m_proxy;
    vec3 m_center{0};
    bool m_trigger = false;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(vec3 size = vec3(1), vec3 center = vec3(0));

    vec3 Size() const { return m_size; }
    void SetSize(vec3 size);

private:
    geometry::Convex WorldShape() const override { return WorldBox(Center(), m_size); }

    vec3 m_size;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, vec3 center = vec3(0));

    float Radius() const { return m_radius; }
    void SetRadius(float radius);

private:
    geometry::Convex WorldShape() const override { return WorldCapsule(m_radius, 0); }

    float m_radius;
};

/// Along its object's y axis; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, vec3 center = vec3(0));

    float Radius() const { return m_radius; }
    float Height() const { return m_height; }
    void SetSize(float radius, float height);

protected:
    geometry::Convex WorldShape() const override { return WorldCapsule(m_radius, m_height); }

private:
    float m_radius;
    float m_height;
};

/// Triangles in the object's own space, for terrain and other scenery that boxes do not fit. It is a hollow surface:
/// as a trigger, or as part of a simulated body, it acts as the box round it.
class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    MeshCollider(std::span<const vec3> positions, std::span<const std::uint32_t> indices);

    /// Three indices to a triangle. Throws std::out_of_range for an index past the positions.
    void SetTriangles(std::span<const vec3> positions, std::span<const std::uint32_t> indices);

private:
    geometry::Convex WorldShape() const override;

    Bounds m_bounds;
};

} // namespace platform
