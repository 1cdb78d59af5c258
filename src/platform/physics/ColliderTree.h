#pragma once

#include "platform/physics/ColliderProxy.h"
#include "platform/physics/Physics.h"

struct btDbvt;
struct btDbvtNode;

namespace platform {

/// Finds colliders by where they are. Internal to the physics.
class ColliderTree {
public:
    ColliderTree();
    ~ColliderTree();

    /// Adds the collider, or follows its new bounds.
    void Place(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    /// Rebuilds the tree if it has grown much: a level added row by row leaves it lopsided.
    void Balance();

    /// Appends the colliders whose bounds meet the region.
    void Collect(const Bounds& region, std::vector<ColliderProxy*>& found) const;
    /// Replaces `nearest` by any hit that is no farther than its distance. `direction` has unit length.
    void CastRay(vec3 origin, vec3 direction, LayerMask mask, RayHit& nearest) const;

private:
    std::unique_ptr<btDbvt> m_tree;
    int m_balancedCount = 0;
    /// The halves that a query is yet to look into, for a ray with its length when they were found within reach;
    /// kept so that queries do not allocate.
    mutable std::vector<const btDbvtNode*> m_pending;
    mutable std::vector<std::pair<const btDbvtNode*, float>> m_pendingOnRay;
};

} // namespace platform
