#pragma once

#include "platform/physics/ColliderTree.h"

#include <array>

namespace platform {

class Simulation;

/// All enabled colliders of one run, and the fixed step that moves bodies and reports triggers. A collider is only
/// marked when its object moves, and is brought up to date by the next query, so scenery costs nothing per frame.
/// Internal to the physics.
class PhysicsWorld : public Tracked {
public:
    static PhysicsWorld& Instance();

    PhysicsWorld();
    ~PhysicsWorld();

    static ColliderProxy& ProxyOf(const Collider& collider) { return *collider.m_proxy; }

    void Add(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    void MarkStale(ColliderProxy& proxy);
    /// Has the colliders on and below the object look for their rigid body and character controller again.
    void Relink(const SceneObject& object);
    void Refresh();
    /// What a query on these layers can meet: hit zones on other layers wait.
    void Refresh(LayerMask mask);
    /// Whether any hit zone is on one of these layers.
    bool HasHitZonesOn(LayerMask mask);
    /// Only what can block a character: hit zones and triggers wait for the next Refresh, as long as no collider was
    /// linked anew and no object changed parent since the last, which could have made one of them block.
    void RefreshBlockers();

    /// What blocks characters and bodies, apart from the hit zones, which block nothing and are kept by themselves.
    const ColliderTree& Solids() const { return m_solids; }
    const ColliderTree& HitZones() const { return m_hitZones; }
    const ColliderTree& TriggerVolumes() const { return m_triggers; }
    Simulation& Bodies() { return *m_simulation; }

    bool LayersCollide(int first, int second) const { return !(m_ignoredLayers[first & 31] & LayerBit(second)); }
    void SetLayersCollide(int first, int second, bool collide);

    /// Calls `notify` for each component of the collider's object and of its rigid body's. Throws nothing.
    static void Tell(const Collider& collider, const std::function<void(Component&)>& notify);

    vec3 gravity{0, -9.81f, 0};

private:
    /// A trigger and a mover in it, by their ids, the lower first.
    struct Overlap {
        std::pair<std::uint64_t, std::uint64_t> key;
        std::array<Handle<Collider>, 2> pair;
    };
    /// Sorted by key, each key once.
    using Overlaps = std::vector<Overlap>;

    ColliderTree& TreeOf(const ColliderProxy& proxy) {
        return proxy.collider.IsTrigger() ? m_triggers : proxy.hitZone ? m_hitZones : m_solids;
    }
    void Update(ColliderProxy& proxy);
    void Link(ColliderProxy& proxy);
    void SetCarried(ColliderProxy& proxy, bool carried);
    void Step();
    void FindOverlaps(Overlaps& overlaps) const;
    void UpdateAll(std::vector<Handle<Collider>>& stale);
    /// Reads the layers of the carried colliders and hit zones again if any object has changed layer.
    void FollowLayers();
    /// The layers that trigger or are triggered by some layer.
    LayerMask TriggeringLayers() const;

    ColliderTree m_solids;
    ColliderTree m_hitZones;
    ColliderTree m_triggers;
    std::vector<Handle<Collider>> m_stale;
    /// Stale triggers and hit zones, as their last linking found them.
    std::vector<Handle<Collider>> m_staleUnblocking;
    std::vector<Handle<Collider>> m_staleZones;
    /// Every layer that a hit zone has been on since the count, which is taken again after any change of layer.
    LayerMask m_zoneLayers = 0;
    /// Counts the colliders that were to be linked anew; with SceneObject::ParentChanges, as of the last Refresh.
    std::uint32_t m_relinks = 0;
    std::pair<std::uint32_t, std::uint32_t> m_refreshedLinks{~0u, ~0u};
    /// A collider that has a carrier, with the id it was listed by and its layer as of SceneObject::LayerChanges.
    struct Carried {
        std::uint64_t id;
        ColliderProxy* proxy;
        int layer;
    };
    /// Sorted by id. A vector, since every step walks all of them.
    std::vector<Carried> m_carried;
    std::uint32_t m_carriedLayersAt = ~0u;
    Overlaps m_overlaps;
    /// Those of the step before, kept for their storage.
    Overlaps m_previousOverlaps;
    /// The triggers near one mover, kept from one step to the next.
    mutable std::vector<ColliderProxy*> m_nearTriggers;
    std::unique_ptr<Simulation> m_simulation;
    std::array<LayerMask, 32> m_ignoredLayers{};
    std::uint64_t m_lastId = 0;
};

} // namespace platform
