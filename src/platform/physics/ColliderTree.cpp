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

/// Walks the tree depth first, the `search.FirstChild` before the other, on a stack kept between queries. Leaves
/// and halves that the search does not `Enter` are left out.
template <class Search>
void Walk(const btDbvtNode* root, std::vector<const btDbvtNode*>& pending, Search& search) {
    pending.clear();
    pending.push_back(root);
    while (!pending.empty()) {
        const btDbvtNode& node = *pending.back();
        pending.pop_back();
        if (!search.Enter(node))
            continue;
        if (node.isleaf()) {
            search.Reach(ProxyOf(node));
            continue;
        }
        const int first = search.FirstChild(node);
        pending.push_back(node.childs[1 - first]);
        pending.push_back(node.childs[first]);
    }
}

struct RegionSearch {
    btDbvtVolume volume;
    const Bounds& region;
    std::vector<ColliderProxy*>& found;

    bool Enter(const btDbvtNode& node) const { return Intersect(node.volume, volume); }
    static int FirstChild(const btDbvtNode&) { return 0; }
    void Reach(ColliderProxy& proxy) const {
        if (proxy.bounds.Meets(region))
            found.push_back(&proxy);
    }
};

struct RaySearch {
    vec3 origin;
    vec3 direction;
    vec3 inverse;
    LayerMask mask;
    RayHit& nearest;

    bool Enter(const btDbvtNode& node) const {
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

    void Reach(const ColliderProxy& proxy) const {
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
    if (!m_tree->m_root)
        return;
    RegionSearch search{VolumeOf(region), region, found};
    Walk(m_tree->m_root, m_pending, search);
}

void ColliderTree::CastRay(vec3 origin, vec3 direction, LayerMask mask, RayHit& nearest) const {
    vec3 inverse;
    for (int axis = 0; axis < 3; ++axis)
        inverse[axis] = std::abs(direction[axis]) > 1e-20f ? 1 / direction[axis] : 1e20f;
    if (!m_tree->m_root)
        return;
    RaySearch search{origin, direction, inverse, mask, nearest};
    Walk(m_tree->m_root, m_pending, search);
}

} // namespace platform
