/*
 * Defines an integer point and a box spanned by two such points, both plain aggregates compared
 * member by member. The box does not enforce an order between its bounds, so callers test IsValid
 * after an operation that can yield an empty result.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace qv::MMO::Common {

/// A point of the integer grid.
struct Vector {
    Vector operator+(const Vector& v) const { return {X + v.X, Y + v.Y, Z + v.Z}; }
    Vector operator-(const Vector& v) const { return {X - v.X, Y - v.Y, Z - v.Z}; }
    Vector operator-() const { return {-X, -Y, -Z}; }
    Vector operator*(int32_t factor) const { return {X * factor, Y * factor, Z * factor}; }
    // Truncates toward zero: -3 / 2 gives -1. A zero divisor is undefined behaviour.
    Vector operator/(int32_t divisor) const { return {X / divisor, Y / divisor, Z / divisor}; }
    bool operator==(const Vector&) const = default;

    static Vector Max(const Vector& value1, const Vector& value2);
    static Vector Min(const Vector& value1, const Vector& value2);

    int32_t GetHashCode() const { return X ^ Y ^ Z; }
    double GetDistance(const Vector& vector) const { return (vector - *this).GetMagnitude(); }
    double GetMagnitude() const;
    std::string ToString() const;

    int32_t X = 0;
    int32_t Y = 0;
    int32_t Z = 0;
};

/// A box of the integer grid; both bounds are inside it.
struct BoundingBox {
    /// Throws std::invalid_argument without points.
    static BoundingBox CreateFromPoints(std::span<const Vector> points);

    bool Contains(const Vector& point) const;
    // True when Min exceeds Max on no axis; a box of a single point is valid.
    bool IsValid() const { return Contains(Min); }
    /// Not valid when the boxes are apart.
    BoundingBox IntersectWith(const BoundingBox& other) const;
    BoundingBox UnionWith(const BoundingBox& other) const;
    std::array<Vector, 4> GetCorners2D() const;
    std::array<Vector, 8> GetCorners3D() const;
    int32_t GetHashCode() const;
    bool operator==(const BoundingBox&) const = default;

    // Max is declared first, so positional initialisation must give the upper bound first.
    Vector Max;
    Vector Min;
};

} // namespace qv::MMO::Common
