#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/TriangleMesh.h"

struct btDbvtNode;

namespace platform {

/// What the physics knows of one collider. Current after PhysicsWorld::Refresh. Internal to the physics.
struct ColliderProxy {
    explicit ColliderProxy(Collider& owner) : collider(owner) {}

    int Layer() const { return collider.Object().Layer(); }
    /// Whether characters and bodies bump into it.
    bool Blocks() const { return !collider.IsTrigger() && !hitZone; }
    /// The triangles, where they count instead of `shape`.
    const TriangleMesh* Surface() const { return collider.IsTrigger() ? nullptr : mesh.get(); }

    /// Calls `visit` with the shape, or with each triangle near the region.
    template <class Visit>
    void ForEachPiece(const Bounds& region, Visit visit) const {
        if (Surface())
            Surface()->ForEachNear(region, visit);
        else
            visit(shape);
    }

    Collider& collider;
    std::unique_ptr<TriangleMesh> mesh;
    geometry::Convex shape;
    Bounds bounds;

    /// The nearest object, from its own upwards, that has a rigid body or a character controller.
    const SceneObject* carrier = nullptr;
    Handle<RigidBody> body;
    bool hitZone = false;
    /// A digest of the chain of parents that the three above were found in; 0 to look again.
    std::uintptr_t ancestry = 0;
    /// SceneObject::ParentChanges when the digest was taken: while it stands, no chain of parents can differ.
    std::uint32_t ancestryAt = 0;

    /// New for each enabling; also orders colliders the same way in every run.
    std::uint64_t id = 0;
    /// Grows with each refresh.
    std::uint32_t revision = 0;
    /// Null while it is in no tree.
    btDbvtNode* leaf = nullptr;
    bool stale = false;
};

} // namespace platform
