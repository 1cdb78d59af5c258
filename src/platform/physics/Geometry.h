#pragma once

#include "platform/core/Math.h"

#include <array>
#include <optional>
#include <variant>

/// Exact distance and ray tests in world space. The iterative tests of the simulation library are centimetres off on
/// large shapes, which is too coarse for aiming and walking. Internal to the physics.
namespace platform::geometry {

/// All points within `radius` of a segment; a sphere when both ends coincide.
struct Capsule {
    vec3 a{0};
    vec3 b{0};
    float radius = 0;

    Capsule Moved(vec3 offset) const { return {a + offset, b + offset, radius}; }
};

struct Box {
    vec3 center{0};
    glm::mat3 axes{1};
    vec3 halfSize{0};
};

struct Triangle {
    std::array<vec3, 3> corners;
};

using Convex = std::variant<Capsule, Box, Triangle>;

/// How a capsule lies relative to an obstacle.
struct Separation {
    /// Negative when they overlap.
    float gap = 0;
    /// From the obstacle towards the capsule.
    vec3 normal{0, 1, 0};
    /// The obstacle's nearest point.
    vec3 point{0};
    /// The upward part of the normal of the flattest face at that point. On the edge of a step it is 1, however
    /// much `normal` leans.
    float flatness = 0;
};

struct RayContact {
    float distance = 0;
    vec3 normal{0, 1, 0};
};

Bounds BoundsOf(const Convex& shape);
Separation Separate(const Capsule& capsule, const Convex& obstacle);
/// Whether two capsules or boxes overlap.
bool Overlap(const Convex& first, const Convex& second);

/// `direction` has unit length. A ray that starts inside a shape misses it; a triangle is hit from either side.
std::optional<RayContact> Intersect(vec3 origin, vec3 direction, const Convex& shape);

} // namespace platform::geometry
