#pragma once

#include "platform/physics/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class btCollisionShape;

namespace platform {

/// The triangles of a mesh collider with a search tree over them. The tree is built in world space, which makes
/// queries cheap and moving the mesh dear. Internal to the physics.
class TriangleMesh {
public:
    /// Drops triangles without area. Throws std::out_of_range for an index past the positions.
    TriangleMesh(std::span<const vec3> positions, std::span<const std::uint32_t> indices);
    ~TriangleMesh();

    const Bounds& LocalBounds() const { return m_localBounds; }
    void Place(const mat4& world);

    void ForEachNear(const Bounds& region, const std::function<void(const geometry::Convex&)>& visit) const;
    std::optional<geometry::RayContact> Intersect(vec3 origin, vec3 direction, float maxDistance) const;
    /// For the simulation; null without triangles. It stays valid, as it was, after the mesh has moved on.
    std::shared_ptr<btCollisionShape> Shape() const;

private:
    struct Tree;

    std::vector<vec3> m_corners;
    Bounds m_localBounds;
    mat4 m_world{0};
    std::shared_ptr<Tree> m_tree;
};

} // namespace platform
