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

struct RaySearch {
    vec3 origin;
    vec3 direction;
    vec3 inverse;
    LayerMask mask;
    RayHit& nearest;

    bool Reaches(const btDbvtNode& node) const {
        // The padding keeps a ray that runs exactly along a face inside.
        constexpr float kPadding = 0.001f;
        const vec3 toMin = (FromBullet(node.volume.Mins()) - kPadding - origin) * inverse;
        const vec3 toMax = (FromBullet(node.volume.Maxs()) + kPadding - origin) * inverse;
        const vec3 entry = glm::min(toMin, toMax);
        const vec3 exit = glm::max(toMin, toMax);
        return std::max({entry.x, entry.y, entry.z, 0.0f}) <= std::min({exit.x, exit.y, exit.z, nearest.distance});
    }

    /// The nearer half first: a hit there shortens the ray.
    int FirstChild(const btDbvtNode& node) const {
        const vec3 apart = FromBullet(node.childs[0]->volume.Center() - node.childs[1]->volume.Center());
        return glm::dot(apart, direction) > 0 ? 1 : 0;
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
    const btDbvtVolume volume = VolumeOf(region);
    if (!m_tree->m_root || !Intersect(m_tree->m_root->volume, volume))
        return;
    // The test does not change while the walk goes on, so a half is tested before it is put on the stack: the two
    // halves of a node are read together, and those out of the region never go on it.
    m_pending.clear();
    m_pending.push_back(m_tree->m_root);
    while (!m_pending.empty()) {
        const btDbvtNode& node = *m_pending.back();
        m_pending.pop_back();
        if (node.isleaf()) {
            if (ProxyOf(node).bounds.Meets(region))
                found.push_back(&ProxyOf(node));
            continue;
        }
        const bool second = Intersect(node.childs[1]->volume, volume);
        const bool first = Intersect(node.childs[0]->volume, volume);
        if (second)
            m_pending.push_back(node.childs[1]);
        if (first)
            m_pending.push_back(node.childs[0]);
    }
}

void ColliderTree::CastRay(vec3 origin, vec3 direction, LayerMask mask, RayHit& nearest) const {
    vec3 inverse;
    for (int axis = 0; axis < 3; ++axis)
        inverse[axis] = std::abs(direction[axis]) > 1e-20f ? 1 / direction[axis] : 1e20f;
    const RaySearch search{origin, direction, inverse, mask, nearest};
    if (!m_tree->m_root || !search.Reaches(*m_tree->m_root))
        return;
    // Depth first, as a recursion would go, with each half tested before it is put on the stack. A hit only ever
    // shortens the ray, so a half that was out of reach then still is; one that was within is tested again only if
    // the ray has been shortened since.
    m_pendingOnRay.clear();
    m_pendingOnRay.push_back({m_tree->m_root, nearest.distance});
    while (!m_pendingOnRay.empty()) {
        const auto [node, tested] = m_pendingOnRay.back();
        m_pendingOnRay.pop_back();
        if (nearest.distance != tested && !search.Reaches(*node))
            continue;
        if (node->isleaf()) {
            search.Test(ProxyOf(*node));
            continue;
        }
        const int first = search.FirstChild(*node);
        const bool reachesFirst = search.Reaches(*node->childs[first]);
        if (search.Reaches(*node->childs[1 - first]))
            m_pendingOnRay.push_back({node->childs[1 - first], nearest.distance});
        if (reachesFirst)
            m_pendingOnRay.push_back({node->childs[first], nearest.distance});
    }
}

} // namespace platform
