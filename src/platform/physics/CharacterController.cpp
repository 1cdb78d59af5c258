#include "platform/physics/CharacterController.h"

#include "platform/core/Reusable.h"
#include "platform/core/RunLocal.h"
#include "platform/core/Time.h"
#include "platform/physics/CapsuleWalk.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

#include <algorithm>

namespace platform {
namespace {

using geometry::CapsuleWalk;

constexpr float kCharacterMass = 80;

/// What could be in the way of a move, each piece with the collider it belongs to, and what the move met: storage
/// that each move borrows and clears.
struct Surroundings {
    std::vector<ColliderProxy*> nearby;
    std::vector<geometry::Obstacle> obstacles;
    std::vector<const ColliderProxy*> owners;
    CapsuleWalk::Result result;
    std::vector<const ColliderProxy*> reported;
};

RunLocal<Reusable<Surroundings>> s_surroundings;

void Survey(const PhysicsWorld& world, const ColliderProxy& self, const Bounds& region, Surroundings& found) {
    found.nearby.clear();
    found.obstacles.clear();
    found.owners.clear();
    world.Solids().Collect(region, found.nearby);
    for (const ColliderProxy* other : found.nearby) {
        if (other->carrier == self.carrier || !other->Blocks() || !world.LayersCollide(self.Layer(), other->Layer()))
            continue;
        const auto add = [&](const geometry::Convex& piece, const Bounds& bounds) {
            found.obstacles.push_back({piece, bounds});
            found.owners.push_back(other);
        };
        // A plain shape's bounds were found when it was last placed.
        if (other->Surface())
            other->Surface()->ForEachNear(
                region, [&](const geometry::Convex& piece) { add(piece, geometry::BoundsOf(piece)); });
        else
            add(other->shape, other->bounds);
    }
}

/// Pushes at shoulder height where the body is that tall, so that a tree topples instead of sliding away.
void ShoveBody(const ColliderProxy& other, const ControllerHit& hit, float shoulderHeight, vec3 velocity) {
    constexpr float kSteepestSide = 0.7f;
    if (!other.body || std::abs(hit.normal.y) > kSteepestSide)
        return;
    const vec3 point{hit.point.x, std::clamp(shoulderHeight, other.bounds.min.y, other.bounds.max.y), hit.point.z};
    other.body->Shove(point, {velocity.x, 0, velocity.z}, kCharacterMass);
}

} // namespace

void CharacterController::Move(vec3 displacement) {
    if (!IsRunning() || !IsFinite(displacement))
        return;
    PhysicsWorld& world = PhysicsWorld::Instance();
    world.RefreshBlockers();
    const ColliderProxy& self = Proxy();
    if (!self.leaf)
        return;

    // Sliding never goes farther than the move is long, but it may go in any direction.
    const auto capsule = std::get<geometry::Capsule>(self.shape);
    const float reach = glm::length(displacement) + stepHeight + Radius();
    // Borrowed, not shared: a listener told of a hit below may move another controller.
    Reusable<Surroundings>::Loan around = s_surroundings->Borrow();
    Survey(world, self, self.bounds.Grown(reach), *around);
    const CapsuleWalk::Limits limits{stepHeight, std::cos(glm::radians(slopeLimit))};
    const CapsuleWalk::Result& result = around->result;
    CapsuleWalk(capsule, limits, around->obstacles).Move(displacement, around->result);

    const float perSecond = Time::Delta() > 0 ? 1 / Time::Delta() : 0;
    m_grounded = result.grounded;
    m_velocity = result.offset * perSecond;
    if (result.offset != vec3(0))
        Object().SetPosition(Object().Position() + result.offset);

    std::vector<const ColliderProxy*>& reported = around->reported;
    reported.clear();
    for (const CapsuleWalk::Touch& touch : result.touches) {
        const ColliderProxy* other = around->owners[touch.obstacle];
        if (std::ranges::find(reported, other) != reported.end())
            continue;
        reported.push_back(other);
        const ControllerHit hit{&other->collider, touch.at.point, touch.at.normal};
        ShoveBody(*other, hit, capsule.b.y, displacement * perSecond);
        PhysicsWorld::Tell(*this, [&hit](Component& component) { component.WhenControllerHit(hit); });
    }
}

void CharacterController::WhenEnabled() {
    CapsuleCollider::WhenEnabled();
    PhysicsWorld::Instance().Relink(Object());
}

geometry::Convex CharacterController::WorldShape() const {
    const geometry::Capsule tilted = WorldCapsule(Radius(), Height());
    const vec3 middle = (tilted.a + tilted.b) / 2.0f;
    const vec3 reach = kUp * glm::distance(tilted.a, middle);
    return geometry::Capsule{middle - reach, middle + reach, tilted.radius};
}

} // namespace platform
