#pragma once

#include "platform/core/Members.h"

#include <cmath>
#include <cstdint>

// The float values that travel inside records.
namespace qv::MMO::Common::Mathv {

namespace Flt {

/// Not-a-number comes back unchanged.
constexpr float Clamp(float val, float minf, float maxf) {
    return val < minf ? minf : val > maxf ? maxf : val;
}

constexpr float Lerp(float value1, float value2, float amount) {
    return value1 + (value2 - value1) * amount;
}

/// Packs [-1, 1] into a byte, truncating. Decoding passes any float here, so the rest saturates.
constexpr int8_t PackSByte(float val) {
    const float clamped = Clamp(val, -1.0F, 1.0F);
    return static_cast<int8_t>(clamped > 0 ? clamped * 127 : clamped < 0 ? clamped * 128 : 0);
}

constexpr float UnPackSByte(int8_t b) {
    return static_cast<float>(b) / (b > 0 ? 127.0F : 128.0F);
}

} // namespace Flt

struct Vec3 {
    static const Vec3 ZERO;
    static const Vec3 ONE;

    constexpr Vec3() = default;
    constexpr Vec3(float newX, float newY, float newZ) : x(newX), y(newY), z(newZ) {}

    float Len() const { return std::sqrt(x * x + y * y + z * z); }

    /// Returns the length it divided by. A zero vector becomes not-a-number.
    float Normalize() {
        const float length = Len();
        *this = {x / length, y / length, z / length};
        return length;
    }
    Vec3 normalized() const {
        Vec3 copy = *this;
        copy.Normalize();
        return copy;
    }

    Vec3 operator+(const Vec3& v) const { return {x + v.x, y + v.y, z + v.z}; }
    Vec3 operator-(const Vec3& v) const { return {x - v.x, y - v.y, z - v.z}; }
    Vec3 operator*(const Vec3& v) const { return {x * v.x, y * v.y, z * v.z}; }
    Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    bool operator==(const Vec3&) const = default;

    static Vec3 Lerp(const Vec3& a, const Vec3& b, float progress) { return a + (b - a) * progress; }
    static float Distance(const Vec3& a, const Vec3& b) { return (a - b).Len(); }
    /// In the horizontal plane.
    static float Distance2D(const Vec3& a, const Vec3& b) { return Vec3(a.x - b.x, 0, a.z - b.z).Len(); }

    float x = 0;
    float y = 0;
    float z = 0;
    QV_MEMBERS(x, y, z)
};

inline constexpr Vec3 Vec3::ZERO{0, 0, 0};
inline constexpr Vec3 Vec3::ONE{1, 1, 1};

/// Also a colour: red, green, blue, alpha.
struct Vec4 {
    static const Vec4 ZERO;
    static const Vec4 ONE;

    constexpr Vec4() = default;
    constexpr Vec4(float newX, float newY, float newZ, float newW) : x(newX), y(newY), z(newZ), w(newW) {}
    bool operator==(const Vec4&) const = default;

    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;
    QV_MEMBERS(x, y, z, w)
};

inline constexpr Vec4 Vec4::ZERO{0, 0, 0, 0};
inline constexpr Vec4 Vec4::ONE{1, 1, 1, 1};

} // namespace qv::MMO::Common::Mathv

namespace qv::MMO::Common {
using Mathv::Vec3;
using Mathv::Vec4;
} // namespace qv::MMO::Common
