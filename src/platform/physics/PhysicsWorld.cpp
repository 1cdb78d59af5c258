/*
 * Keeps colliders in separate trees of solids, hit zones and triggers, and turns trigger overlaps
 * into callbacks once per fixed step. MarkStale puts a changed collider on one of three lists. The
 * Refresh variants empty the lists their caller needs through Update, which links a collider to
 * its body or character if necessary, recomputes its shape and places it in its tree. Step
 * refreshes, runs the simulation, refreshes again and compares the overlaps with those of the step
 * before. The trees do not follow moving objects by themselves, so a refresh has to come before a
 * search.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/RunLocal.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Simulation.h"
#include "platform/scene/Engine.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

namespace platform {
namespace {

RunLocal<PhysicsWorld> s_world;

// Condenses the chain of parents, without the object itself, into one number, so that Update can
// tell by one comparison whether the ancestors are the same. It starts from 1, so a root object
// gets 1 and not 0, which marks a collider as unlinked; a single parent at address p gives 31 + p.
std::uintptr_t AncestryOf(const SceneObject& object) {
    std::uintptr_t digest = 1;
    for (const SceneObject* parent = object.Parent(); parent; parent = parent->Parent())
        digest = digest * 31 + reinterpret_cast<std::uintptr_t>(parent);
    return digest;
}

/// False for NaN too.
bool IsWithinReach(const Bounds& bounds) {
    constexpr float kFarthest = 1e7f;
    return glm::length(bounds.min) < kFarthest && glm::length(bounds.max) < kFarthest;
}

void TellBoth(const std::array<Handle<Collider>, 2>& pair, void (Component::*callback)(Collider&)) {
    if (!pair[0] || !pair[1])
        return;
    PhysicsWorld::Tell(*pair[0], [&](Component& component) { (component.*callback)(*pair[1]); });
    PhysicsWorld::Tell(*pair[1], [&](Component& component) { (component.*callback)(*pair[0]); });
}

// A binary search, so the overlaps must be sorted by key, as FindOverlaps leaves them.
bool Holds(const auto& overlaps, const std::pair<std::uint64_t, std::uint64_t>& key) {
    const auto found =
        std::ranges::lower_bound(overlaps, key, {}, &std::ranges::range_value_t<decltype(overlaps)>::key);
    return found != overlaps.end() && found->key == key;
}

} // namespace

PhysicsWorld& PhysicsWorld::Instance() {
    return *s_world;
}

PhysicsWorld::PhysicsWorld() : m_simulation(std::make_unique<Simulation>(*this)) {
    Engine::On(Phase::Physics).Add(this, &PhysicsWorld::Step);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(ColliderProxy& proxy) {
    // The id is new even for a collider that was added before, and the zero ancestry makes the
    // next Update link it, whatever its parents are.
    proxy.id = ++m_lastId;
    proxy.ancestry = 0;
    MarkStale(proxy);
}

void PhysicsWorld::Remove(ColliderProxy& proxy) {
    TreeOf(proxy).Remove(proxy);
    SetCarried(proxy, false);
    if (proxy.body)
        m_simulation->Reshape(*proxy.body);
}

void PhysicsWorld::MarkStale(ColliderProxy& proxy) {
    const bool linked = proxy.ancestry != 0;
    // Counted even if the collider is listed already, since it may be on a list that a partial
    // refresh would skip; the changed count makes the next refresh a full one.
    if (!linked)
        ++m_relinks;
    if (std::exchange(proxy.stale, true))
        return;
    const bool trigger = proxy.collider.IsTrigger();
    // What an unlinked collider will be is open until Link has run, so it waits among those that
    // may block.
    auto& list = linked && trigger ? m_staleUnblocking : linked && proxy.hitZone ? m_staleZones : m_stale;
    list.emplace_back(proxy.collider);
}

void PhysicsWorld::Relink(const SceneObject& object) {
    for (const Collider* collider : object.GetAllInChildren<Collider>()) {
        // Zero forces a new Link although the parents are the same: what changed is a component on
        // the way up.
        ProxyOf(*collider).ancestry = 0;
        MarkStale(ProxyOf(*collider));
    }
}

void PhysicsWorld::Refresh() {
    m_refreshedLinks = {m_relinks, SceneObject::ParentChanges()};
    if (m_stale.empty() && m_staleUnblocking.empty() && m_staleZones.empty())
        return;
    for (auto* list : {&m_stale, &m_staleUnblocking, &m_staleZones})
        UpdateAll(*list);
    m_solids.Balance();
    m_hitZones.Balance();
    m_triggers.Balance();
}

void PhysicsWorld::Refresh(LayerMask mask) {
    // A collider linked anew, or one whose ancestors changed, may have become a hit zone or stopped being one.
    if (m_refreshedLinks != std::pair(m_relinks, SceneObject::ParentChanges()) || HasHitZonesOn(mask))
        return Refresh();
    if (m_stale.empty() && m_staleUnblocking.empty())
        return;
    UpdateAll(m_stale);
    UpdateAll(m_staleUnblocking);
    m_solids.Balance();
    m_triggers.Balance();
}

bool PhysicsWorld::HasHitZonesOn(LayerMask mask) {
    FollowLayers();
    return mask & m_zoneLayers;
}

void PhysicsWorld::FollowLayers() {
    if (std::exchange(m_carriedLayersAt, SceneObject::LayerChanges()) == SceneObject::LayerChanges())
        return;
    // Counting from nothing drops the layers that hit zones have left. Between two counts Link
    // only adds bits, and a bit too many costs a needless refresh but misses no zone.
    m_zoneLayers = 0;
    // Every linked hit zone has a carrier.
    for (Carried& carried : m_carried) {
        carried.layer = carried.proxy->Layer();
        if (carried.proxy->hitZone)
            m_zoneLayers |= LayerBit(carried.layer);
    }
}

void PhysicsWorld::RefreshBlockers() {
    if (m_refreshedLinks != std::pair(m_relinks, SceneObject::ParentChanges()))
        return Refresh();
    if (m_stale.empty())
        return;
    UpdateAll(m_stale);
    m_solids.Balance();
    m_hitZones.Balance();
}

void PhysicsWorld::UpdateAll(std::vector<Handle<Collider>>& stale) {
    for (const Handle<Collider>& collider : stale)
        if (collider)
            Update(ProxyOf(*collider));
    stale.clear();
}

void PhysicsWorld::Update(ColliderProxy& proxy) {
    // Cleared before the early return, so that a collider disabled while listed can be listed
    // again later.
    proxy.stale = false;
    if (!proxy.collider.IsRunning())
        return;
    const SceneObject& object = proxy.collider.Object();
    // The walk up to the root is the dearest part of a hit zone's refresh, and it is needed only after a reparenting.
    if (proxy.ancestry == 0 || proxy.ancestryAt != SceneObject::ParentChanges()) {
        proxy.ancestryAt = SceneObject::ParentChanges();
        // The count of parent changes is shared by all objects, so it may have moved while this
        // collider's digest did not, and then Link is skipped.
        if (const std::uintptr_t ancestry = AncestryOf(object); std::exchange(proxy.ancestry, ancestry) != ancestry) {
            // Taken before Link, which may turn a solid into a hit zone or back; otherwise the
            // collider would stay behind in its former tree.
            ColliderTree& tree = TreeOf(proxy);
            Link(proxy);
            if (&TreeOf(proxy) != &tree)
                tree.Remove(proxy);
        }
    }

    // Simulation compares this with the revision its Prop was made from, and makes a new one when
    // they differ.
    ++proxy.revision;
    proxy.shape = proxy.collider.WorldShape();
    proxy.bounds = geometry::BoundsOf(proxy.shape);
    // A collider too far out, or at NaN, is in no tree and meets nothing until an update finds it
    // within reach again.
    if (!IsWithinReach(proxy.bounds))
        return TreeOf(proxy).Remove(proxy);
    if (proxy.Surface())
        proxy.mesh->Place(glm::translate(object.WorldMatrix(), proxy.collider.Center()));
    TreeOf(proxy).Place(proxy);
}

// Walks up from the collider's own object to the nearest one with a character controller or a
// running rigid body, which becomes the carrier and ends the search. A box on a character's arm is
// thus a hit zone, but if the arm has a running body of its own, the box belongs to that body and
// the character above is not reached. Both the body it leaves and the one it joins are reshaped.
void PhysicsWorld::Link(ColliderProxy& proxy) {
    if (proxy.body)
        m_simulation->Reshape(*proxy.body);
    proxy.carrier = nullptr;
    proxy.body = nullptr;
    proxy.hitZone = false;
    for (const SceneObject* object = &proxy.collider.Object(); object && !proxy.carrier; object = object->Parent()) {
        const auto* character = object->Get<CharacterController>();
        auto* body = object->Get<RigidBody>();
        if (body && body->IsRunning())
            proxy.body = body;
        if (character || proxy.body)
            proxy.carrier = object;
        proxy.hitZone = character && character != &proxy.collider;
    }
    if (proxy.body)
        m_simulation->Reshape(*proxy.body);
    SetCarried(proxy, proxy.carrier != nullptr);
    if (proxy.hitZone)
        m_zoneLayers |= LayerBit(proxy.Layer());
}

void PhysicsWorld::SetCarried(ColliderProxy& proxy, bool carried) {
    const auto at = std::ranges::lower_bound(m_carried, proxy.id, {}, &Carried::id);
    const bool listed = at != m_carried.end() && at->id == proxy.id;
    if (carried && !listed)
        m_carried.insert(at, {proxy.id, &proxy, proxy.Layer()});
    else if (!carried && listed)
        m_carried.erase(at);
}

void PhysicsWorld::SetLayersCollide(int first, int second, bool collide) {
    for (const auto& [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
        // Both directions are kept alike, so LayersCollide may be asked in either order: ignoring
        // 3 and 5 sets the bit of 5 in entry 3 and the bit of 3 in entry 5.
        LayerMask& ignored = m_ignoredLayers[layer & 31];
        ignored = collide ? ignored & ~LayerBit(other) : ignored | LayerBit(other);
    }
}

void PhysicsWorld::Tell(const Collider& collider, const std::function<void(Component&)>& notify) {
    const auto tellAll = [&](const SceneObject& object) {
        // By index, since a callback may add components.
        for (std::size_t i = 0, count = object.Components().size(); i < count; ++i)
            Guarded([&] { notify(*object.Components()[i]); });
    };
    tellAll(collider.Object());
    if (const auto& body = ProxyOf(collider).body; body && &body->Object() != &collider.Object())
        tellAll(body->Object());
}

LayerMask PhysicsWorld::TriggeringLayers() const {
    LayerMask layers = 0;
    for (int layer = 0; layer < 32; ++layer)
        if (m_ignoredLayers[std::size_t(layer)] != kAllLayers)
            layers |= LayerBit(layer);
    return layers;
}

void PhysicsWorld::Step() {
    // Hit zones block nothing, so only those that can trigger something are brought up to date here.
    Refresh(TriggeringLayers());
    m_simulation->Step();

    // The simulation has moved objects and run callbacks since the first refresh, and overlaps are
    // to be found where things are now.
    Refresh(TriggeringLayers());
    std::swap(m_overlaps, m_previousOverlaps);
    FollowLayers();
    FindOverlaps(m_overlaps);
    const Overlaps& before = m_previousOverlaps;
    for (const Overlap& overlap : before)
        if (!Holds(m_overlaps, overlap.key))
            TellBoth(overlap.pair, &Component::WhenTriggerLeft);
    for (const Overlap& overlap : m_overlaps)
        if (!Holds(before, overlap.key))
            TellBoth(overlap.pair, &Component::WhenTriggerEntered);
}

void PhysicsWorld::FindOverlaps(Overlaps& overlaps) const {
    overlaps.clear();
    // Movers come from the carried colliders alone, so two colliders without a body or character
    // never trigger each other.
    for (const auto& [id, mover, layer] : m_carried) {
        // Hit zones are usually on layers that nothing triggers on.
        if (m_ignoredLayers[std::size_t(layer)] == kAllLayers || !mover->leaf)
            continue;
        m_nearTriggers.clear();
        m_triggers.Collect(mover->bounds, m_nearTriggers);
        // Sharing a carrier rules out the mover itself and the triggers of its own body. The exact
        // shapes are compared last, as the dearest test.
        for (const ColliderProxy* volume : m_nearTriggers)
            if (volume->carrier != mover->carrier && LayersCollide(volume->Layer(), layer) &&
                geometry::Overlap(volume->shape, mover->shape))
                overlaps.push_back({std::minmax(id, volume->id), {&volume->collider, &mover->collider}});
    }
    // A pair met twice, as a trigger that also moves, keeps what was found last.
    std::ranges::stable_sort(overlaps, {}, &Overlap::key);
    // Slot kept - 1 holds the latest entry of the current key. With keys A, A, B the second A
    // overwrites slot 0, B moves to slot 1, and kept ends at 2.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < overlaps.size(); ++i) {
        if (kept == 0 || overlaps[kept - 1].key != overlaps[i].key)
            ++kept;
        if (kept - 1 != i)
            overlaps[kept - 1] = std::move(overlaps[i]);
    }
    overlaps.erase(overlaps.begin() + std::ptrdiff_t(kept), overlaps.end());
}

} // namespace platform
