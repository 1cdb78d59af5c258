/*
 * Implements the vector, angle and rotation helpers on top of glm. Degenerate input mostly gets a
 * fixed answer instead of NaN: zero for a vector without direction, no rotation for a missing
 * axis. The angle functions build on Wrap, the rotation steps on AngleBetween and Slerp, and
 * rotations are expected to be unit quaternions.
 */
#include "platform/core/Math.h"

#include <cmath>

namespace platform {

namespace {

constexpr float kTinyLength = 1e-5f;

template <class Vector>
Vector NormalizedOrZero(Vector v) {
    const float length = glm::length(v);
    return length > kTinyLength ? v / length : Vector(0);
}

} // namespace

float InverseLerp(float from, float to, float value) {
    // The ends may be in falling order: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Wrap(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // A value just below zero rounds up to `length` itself.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float AngleDelta(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float delta = Wrap(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    // Not wrapped: from 350 to 10 with `t` at 1 gives 370.
    return from + AngleDelta(from, to) * Clamp01(t);
}

float Approach(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

vec3 Approach(vec3 from, vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The zero test matters for a negative `maxStep`, which fails the first test and would then
    // divide by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

vec2 Normalized(vec2 v) {
    return NormalizedOrZero(v);
}

vec3 Normalized(vec3 v) {
    return NormalizedOrZero(v);
}

float AngleBetween(vec3 a, vec3 b) {
    if (SquaredLength(a) == 0 || SquaredLength(b) == 0)
        return 0;
    // Both arguments scale with the two lengths, so neither vector needs normalizing, and atan2
    // stays accurate near 0 and 180, where acos does not.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float AngleBetween(quat a, quat b) {
    const quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; dropping the sign of w picks the
    // shorter turn, so 270 degrees reads as 90.
    return glm::degrees(2 * std::atan2(glm::length(vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

bool IsFinite(vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IsFinite(quat q) {
    return IsFinite(vec3(q.x, q.y, q.z)) && std::isfinite(q.w);
}

bool IsFinite(const mat4& m) {
    for (int column = 0; column < 4; ++column)
        if (!IsFinite(vec3(m[column])) || !std::isfinite(m[column].w))
            return false;
    return true;
}

quat FromEuler(vec3 degrees) {
    const vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

vec3 ToEuler(quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The cosine of the pitch, never negative, so pitch comes out between -90 and 90 before
    // wrapping. FromEuler(100, 0, 0) therefore returns as about (80, 180, 180), the same rotation.
    const float level = std::hypot(m[2].x, m[2].z);
    vec3 radians(std::atan2(-m[2].y, level), 0, 0);
    if (level > 1e-4f) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, yaw and roll are one turn: call it yaw.
        radians.y = std::atan2(-m[0].z, m[0].x);
    }
    const vec3 degrees = glm::degrees(radians);
    return {Wrap(degrees.x, 360), Wrap(degrees.y, 360), Wrap(degrees.z, 360)};
}

quat AroundAxis(float degrees, vec3 axis) {
    axis = Normalized(axis);
    return axis == vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), axis);
}

quat Facing(vec3 forward, vec3 up) {
    const vec3 z = Normalized(forward);
    if (z == vec3(0))
        return kNoRotation;
    vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward`. World right without its part along z serves instead,
    // unless z lies close to that axis; then world up is far enough from z. Facing straight up
    // gives x = (1, 0, 0) and y = (0, 0, -1).
    if (x == vec3(0))
        x = std::abs(z.x) < 0.9f ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

quat Slerp(quat from, quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

quat Approach(quat from, quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // With 90 degrees to go and a limit of 30, this slerps a third of the way.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

mat4 Compose(vec3 position, quat rotation, vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scales along the object's own axes, then rotates, then moves.
    return {vec4(axes[0] * scale.x, 0), vec4(axes[1] * scale.y, 0), vec4(axes[2] * scale.z, 0), vec4(position, 1)};
}

Bounds Bounds::Transformed(const mat4& m) const {
    const vec3 center = TransformPoint(m, Center());
    const vec3 half = Size() * 0.5f;
    // Absolute values add up each axis's furthest reach, sparing the eight corners: a box of half
    // size 1 yawed by 45 degrees reaches about 1.41 along x and z.
    const vec3 reach = glm::abs(vec3(m[0])) * half.x + glm::abs(vec3(m[1])) * half.y + glm::abs(vec3(m[2])) * half.z;
    return {center - reach, center + reach};
}

} // namespace platform
