#pragma once

#include "platform/physics/Geometry.h"

#include <span>
#include <vector>

namespace platform::geometry {

struct Obstacle {
    Convex shape;
    Bounds bounds;
};

/// One move of an upright capsule among fixed obstacles: it slides along walls, climbs steps and gentle slopes,
/// slips off steep ones and keeps a thin gap to all of them. The sums behind CharacterController.
class CapsuleWalk {
public:
    /// The gap kept to obstacles.
    static constexpr float kSkin = 0.02f;

    struct Limits {
        float stepHeight = 0;
        /// The upward part of the normal of the steepest slope that can be stood on.
        float minFlatness = 0;
    };

    struct Touch {
        /// Index into the obstacles.
        std::size_t obstacle = 0;
        Separation at;
    };

    struct Result {
        vec3 offset{0};
        bool grounded = false;
        std::vector<Touch> touches;
    };

    CapsuleWalk(const Capsule& capsule, Limits limits, std::span<const Obstacle> obstacles)
        : m_capsule(capsule), m_limits(limits), m_obstacles(obstacles) {}

    Result Move(vec3 motion) const;
    /// The same into `result`, whose storage is reused.
    void Move(vec3 motion, Result& result) const;

private:
    enum class Pass { Free, Sideways, Down };

    void Escape(Result& state) const;
    void Walk(Result& state, vec3 sideways) const;
    void Slide(Result& state, vec3 motion, Pass pass) const;
    std::optional<Touch> Sweep(Result& state, vec3 motion, float& fraction) const;
    std::optional<Touch> FindGround(vec3 offset) const;
    bool Bears(const Separation& at) const;
    float FootHeight(vec3 offset) const;

    Capsule m_capsule;
    Limits m_limits;
    std::span<const Obstacle> m_obstacles;
};

} // namespace platform::geometry
