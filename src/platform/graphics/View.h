#pragma once

#include "platform/core/Math.h"

#include <array>

namespace platform {

/// Where a pass looks from and how it projects. A plain value.
struct View {
    vec3 position;
    quat rotation = kNoRotation;
    mat4 projection{1};

    vec3 Right() const { return rotation * kRight; }
    vec3 Up() const { return rotation * kUp; }
    vec3 Forward() const { return rotation * kForward; }
    bool IsOrthographic() const { return projection[3][3] != 0; }
    /// View space looks along its -z.
    mat4 WorldToView() const;
    mat4 WorldToClip() const { return projection * WorldToView(); }
};

/// Projections with clip depth -1..1. `fieldOfView` is vertical, in degrees.
mat4 Perspective(float fieldOfView, float aspect, float nearClip, float farClip);
mat4 Orthographic(float halfHeight, float aspect, float nearClip, float farClip);

/// `point` through `matrix`, with the perspective division.
vec3 Project(const mat4& matrix, vec3 point);
/// The box around the eight projected corners of `box`.
Bounds Project(const mat4& matrix, const Bounds& box);

/// The volume that a world-to-clip matrix sees.
class Frustum {
public:
    explicit Frustum(const mat4& worldToClip);

    /// May also be true for a box just outside a corner.
    bool Touches(const Bounds& box) const;

private:
    std::array<vec4, 6> m_planes;
};

} // namespace platform
