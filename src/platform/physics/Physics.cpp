/*
 * Answers scene queries and passes settings on to the one physics world. A query first rejects
 * unusable input, then refreshes the world, so that colliders moved since the last step are found
 * where they are now. Rays go straight through the trees; the line and sphere queries collect
 * candidates by bounds and then test the exact pieces.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace platform {
namespace {

PhysicsWorld& CurrentWorld(LayerMask mask = kAllLayers) {
    PhysicsWorld& world = PhysicsWorld::Instance();
    world.Refresh(mask);
    return world;
}

} // namespace

std::optional<RayHit> Physics::CastRay(vec3 origin, vec3 direction, float maxDistance, LayerMask mask,
                                       Triggers triggers) {
    constexpr float kLongestRay = 1e5f;
    const vec3 heading = Normalized(direction);
    // Written as a negation so that NaN is refused too. An infinite distance is accepted and cut
    // to kLongestRay.
    if (!IsFinite(origin) || !IsFinite(heading) || heading == vec3(0) || !(maxDistance >= 0))
        return {};
    PhysicsWorld& world = CurrentWorld(mask);
    // The distance is both limit and result: each tree starts with the hit of the one before, so a
    // wall at 5 keeps a hit zone at 7 from being reported. The collider stays null without a hit.
    RayHit nearest{.distance = std::min(maxDistance, kLongestRay)};
    world.Solids().CastRay(origin, heading, mask, nearest);
    if (world.HasHitZonesOn(mask))
        world.HitZones().CastRay(origin, heading, mask, nearest);
    if (triggers == Triggers::Include)
        world.TriggerVolumes().CastRay(origin, heading, mask, nearest);
    return nearest.collider ? std::optional(nearest) : std::nullopt;
}

std::vector<Collider*> Physics::CollidersOnLine(vec3 from, vec3 to) {
    const vec3 heading = Normalized(to - from);
    if (!IsFinite(from) || !IsFinite(to) || heading == vec3(0))
        return {};
    const PhysicsWorld& world = CurrentWorld();
    // Spans the whole diagonal of the line, so many candidates may lie well off it.
    const Bounds region{glm::min(from, to), glm::max(from, to)};
    std::vector<ColliderProxy*> candidates;
    world.Solids().Collect(region, candidates);
    world.HitZones().Collect(region, candidates);
    world.TriggerVolumes().Collect(region, candidates);

    std::vector<Collider*> found;
    for (const ColliderProxy* proxy : candidates) {
        bool hit = false;
        proxy->ForEachPiece(region, [&](const geometry::Convex& piece) {
            const auto contact = geometry::Intersect(from, heading, piece);
            // A capsule or box that contains `from` is not reported, since rays miss the shape
            // they start in. The results are in no order of distance.
            hit = hit || (contact && contact->distance <= glm::distance(from, to));
        });
        if (hit)
            found.push_back(&proxy->collider);
    }
    return found;
}

std::vector<Collider*> Physics::OverlapSphere(vec3 center, float radius, LayerMask mask, Triggers triggers) {
    if (!IsFinite(center) || !std::isfinite(radius) || radius < 0)
        return {};
    PhysicsWorld& world = CurrentWorld(mask);
    // Coinciding ends make a sphere, so the capsule tests serve here unchanged.
    const geometry::Capsule sphere{center, center, radius};
    const Bounds region = geometry::BoundsOf(sphere);
    std::vector<ColliderProxy*> candidates;
    world.Solids().Collect(region, candidates);
    if (world.HasHitZonesOn(mask))
        world.HitZones().Collect(region, candidates);
    if (triggers == Triggers::Include)
        world.TriggerVolumes().Collect(region, candidates);

    std::vector<Collider*> found;
    for (const ColliderProxy* proxy : candidates) {
        // Collect knows nothing of layers, unlike the trees' CastRay, which takes the mask.
        if (!(mask & LayerBit(proxy->Layer())))
            continue;
        bool touches = false;
        proxy->ForEachPiece(region, [&](const geometry::Convex& piece) {
            // Touching counts, so a radius of 0 finds the solids around a point. A mesh that is
            // not a trigger is found only by its surface.
            touches = touches || geometry::Separate(sphere, piece).gap <= 0;
        });
        if (touches)
            found.push_back(&proxy->collider);
    }
    return found;
}

vec3 Physics::Gravity() {
    return PhysicsWorld::Instance().gravity;
}

void Physics::SetGravity(vec3 gravity) {
    // Other values are ignored and the old gravity stays.
    if (IsFinite(gravity))
        PhysicsWorld::Instance().gravity = gravity;
}

void Physics::SetLayersCollide(int first, int second, bool collide) {
    PhysicsWorld::Instance().SetLayersCollide(first, second, collide);
}

bool Physics::LayersCollide(int first, int second) {
    return PhysicsWorld::Instance().LayersCollide(first, second);
}

} // namespace platform
