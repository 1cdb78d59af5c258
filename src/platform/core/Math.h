#pragma once

#include "platform/core/Base.h"

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space: x right, y up, z forward. Angles are in degrees, and a positive yaw turns z towards x.
// Vectors start as zero, quaternions and matrices as identity.
namespace platform {

using glm::ivec2;
using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

inline constexpr float kPi = 3.14159265358979f;
inline const vec3 kRight{1, 0, 0};
inline const vec3 kUp{0, 1, 0};
inline const vec3 kForward{0, 0, 1};
inline const quat kNoRotation{1, 0, 0, 0};

inline float Clamp01(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}

/// Interpolates with `t` held to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two ends, held to 0..1; 0 when the ends coincide.
float InverseLerp(float from, float to, float value);
/// `value` brought into [0, length).
float Wrap(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float AngleDelta(float from, float to);
float LerpAngle(float from, float to, float t);
float Approach(float from, float to, float maxStep);
vec3 Approach(vec3 from, vec3 to, float maxStep);

/// A vector too short to have a direction gives zero.
vec2 Normalized(vec2 v);
vec3 Normalized(vec3 v);
inline float SquaredLength(vec3 v) {
    return glm::dot(v, v);
}
/// The unsigned angle between two directions; 0 when either is zero.
float AngleBetween(vec3 a, vec3 b);
float AngleBetween(quat a, quat b);
bool IsFinite(vec3 v);
bool IsFinite(quat q);
bool IsFinite(const mat4& m);

/// Rolls about z, then pitches about x, then yaws about y.
quat FromEuler(vec3 degrees);
inline quat FromEuler(float pitch, float yaw, float roll) {
    return FromEuler(vec3(pitch, yaw, roll));
}
/// The inverse of FromEuler, each angle in [0, 360).
vec3 ToEuler(quat rotation);
quat AroundAxis(float degrees, vec3 axis);
/// Turns z onto `forward`, keeping y as near to `up` as it can. A zero `forward` gives no rotation.
quat Facing(vec3 forward, vec3 up = kUp);
/// The shortest way round, with `t` held to 0..1.
quat Slerp(quat from, quat to, float t);
quat Approach(quat from, quat to, float maxDegrees);

mat4 Compose(vec3 position, quat rotation, vec3 scale = vec3(1));
inline vec3 TransformPoint(const mat4& m, vec3 point) {
    return vec3(m * vec4(point, 1));
}

struct Ray {
    vec3 origin;
    vec3 direction{0, 0, 1};

    vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
    vec3 min;
    vec3 max;

    vec3 Center() const { return (min + max) * 0.5f; }
    vec3 Size() const { return max - min; }
    bool Contains(vec3 point) const { return glm::clamp(point, min, max) == point; }
    void Include(vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    Bounds Joined(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool Meets(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
               min.z <= other.max.z && max.z >= other.min.z;
    }
    /// The smallest axis-aligned box around this one after `m`.
    Bounds Transformed(const mat4& m) const;
};

/// An axis-aligned rectangle; `min` is its bottom left corner.
struct Rect {
    vec2 min;
    vec2 max;

    vec2 Center() const { return (min + max) * 0.5f; }
    vec2 Size() const { return max - min; }
    bool Contains(vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool operator==(const Rect&) const = default;
};

} // namespace platform
