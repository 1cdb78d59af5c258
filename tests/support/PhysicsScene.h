/*
 * Helpers for physics tests: they place objects and box colliders in the scene, log contact
 * callbacks as text, and match positions within a tolerance. A recorder sits on the object under
 * test and gathers events until the test takes them.
 */
#pragma once

#include "platform/physics/CharacterController.h"
#include "platform/physics/RigidBody.h"

#include <gmock/gmock.h>

namespace qv {

inline SceneObject& ObjectAt(vec3 position, std::string name = "Object") {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.SetPosition(position);
    return object;
}

inline BoxCollider& AddBlock(vec3 center, vec3 size, vec3 angles = {}, std::string name = "Block") {
    SceneObject& object = ObjectAt(center, std::move(name));
    object.SetEuler(angles);
    return object.Add<BoxCollider>(size);
}

/// A kilometre of ground with its top at height 0.
inline BoxCollider& AddGround() {
    // The centre is at -1 and the block is 2 high, so its top is at -1 + 2 / 2 = 0.
    return AddBlock({0, -1, 0}, {1000, 2, 1000}, {}, "Ground");
}

/// Writes down the physics callbacks that its object gets, as "entered Zone" and the like.
struct ContactRecorder : Component {
    void WhenTriggerEntered(Collider& other) override { Note("entered ", other); }
    void WhenTriggerLeft(Collider& other) override { Note("left ", other); }
    void WhenControllerHit(const ControllerHit& hit) override { Note("hit ", *hit.collider); }
    void WhenCollided(const Collision& collision) override {
        Note("collided ", *collision.collider);
        lastCollision = collision;
    }

    void Note(const char* what, const Collider& other) { events.push_back(what + other.Object().Name()); }
    // Empties the list as it returns it, so the next call yields only what came since.
    // lastCollision stays.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    Collision lastCollision;
};

// The tolerance applies to each axis by itself: with 0.001, a point that is off by 0.0009 on all
// three still matches.
inline testing::Matcher<vec3> IsAt(vec3 expected, float tolerance = 0.001f) {
    using testing::FloatNear;
    return testing::AllOf(testing::Field("x", &vec3::x, FloatNear(expected.x, tolerance)),
                          testing::Field("y", &vec3::y, FloatNear(expected.y, tolerance)),
                          testing::Field("z", &vec3::z, FloatNear(expected.z, tolerance)));
}

} // namespace qv
