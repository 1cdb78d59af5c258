#include "platform/physics/ColliderTree.h"

#include "platform/physics/BulletMath.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace platform {
namespace {

/// A collider that moves gets this much room, so that it is not sorted in anew every frame.
constexpr float kRoomToMove = 0.75f;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

ColliderProxy& ProxyOf(const btDbvtNode& leaf) {
    return *static_cast<ColliderProxy*>(leaf.data);
}

void CollectBelow(const btDbvtNode& node, const btDbvtVolume& volume, const Bounds& region,
                  std::vector<ColliderProxy*>& found) {
    if (!Intersect(node.volume, volume))
        return;
    if (node.isinternal()) {
        CollectBelow(*node.childs[0], volume, region, found);
        CollectBelow(*node.childs[1], volume, region, found);
    } else if (ProxyOf(node).bounds.Meets(region)) {
        found.push_back(&ProxyOf(node));
    }
}

struct RaySearch {
    vec3 origin;
    vec3 direction;
    vec3 inverse;
    LayerMask mask;
    RayHit& nearest;

    bool Reaches(const btDbvtVolume& volume) const {
        // The padding keeps a ray that runs exactly along a face inside.
        constexpr float kPadding = 0.001f;
        const vec3 toMin = (FromBullet(volume.Mins()) - kPadding - origin) * inverse;
        const vec3 toMax = (FromBullet(volume.Maxs()) + kPadding - origin) * inverse;
        const vec3 entry = glm::min(toMin, toMax);
        const vec3 exit = glm::max(toMin, toMax);
        return std::max({entry.x, entry.y, entry.z, 0.0f}) <= std::min({exit.x, exit.y, exit.z, nearest.distance});
    }

    void Visit(const btDbvtNode& node) const {
        if (!Reaches(node.volume))
            return;
        if (node.isleaf())
            return Test(ProxyOf(node));
        // The nearer half first: a hit there shortens the ray.
        const vec3 apart = FromBullet(node.childs[0]->volume.Center() - node.childs[1]->volume.Center());
        const int first = glm::dot(apart, direction) > 0 ? 1 : 0;
        Visit(*node.childs[first]);
        Visit(*node.childs[1 - first]);
    }

    void Test(const ColliderProxy& proxy) const {
        if (!(mask & LayerBit(proxy.Layer())))
            return;
        const auto contact = proxy.Surface() ? proxy.Surface()->Intersect(origin, direction, nearest.distance)
                                             : geometry::Intersect(origin, direction, proxy.shape);
        if (contact && contact->distance <= nearest.distance)
            nearest = {origin + direction * contact->distance, contact->normal, contact->distance, &proxy.collider};
    }
};

} // namespace

ColliderTree::ColliderTree() : m_tree(std::make_unique<btDbvt>()) {}

ColliderTree::~ColliderTree() = default;

void ColliderTree::Place(ColliderProxy& proxy) {
    btDbvtVolume volume = VolumeOf(proxy.bounds);
    if (proxy.leaf)
        m_tree->update(proxy.leaf, volume, kRoomToMove);
    else
        proxy.leaf = m_tree->insert(volume, &proxy);
}

void ColliderTree::Remove(ColliderProxy& proxy) {
    if (proxy.leaf)
        m_tree->remove(std::exchange(proxy.leaf, nullptr));
    m_balancedCount = std::min(m_balancedCount, m_tree->m_leaves);
}

void ColliderTree::Balance() {
    constexpr int kLeastGrowth = 64;
    constexpr int kPairedByBruteForce = 8;
    if (m_tree->m_leaves < 2 * m_balancedCount + kLeastGrowth)
        return;
    m_tree->optimizeTopDown(kPairedByBruteForce);
    m_balancedCount = m_tree->m_leaves;
}

void ColliderTree::Collect(const Bounds& region, std::vector<ColliderProxy*>& found) const {
    if (m_tree->m_root)
        CollectBelow(*m_tree->m_root, VolumeOf(region), region, found);
}

void ColliderTree::CastRay(vec3 origin, vec3 direction, LayerMask mask, RayHit& nearest) const {
    vec3 inverse;
    for (int axis = 0; axis < 3; ++axis)
        inverse[axis] = std::abs(direction[axis]) > 1e-20f ? 1 / direction[axis] : 1e20f;
    if (m_tree->m_root)
        RaySearch{origin, direction, inverse, mask, nearest}.Visit(*m_tree->m_root);
}

} // namespace platform
