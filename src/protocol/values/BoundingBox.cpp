/*
 * Works on axis-aligned integer boxes through two componentwise operations, Vector::Max and
 * Vector::Min. Union, intersection and the containment test all reduce to them, and the 3D corners
 * are the 2D ones repeated at both heights. No operation here checks first that a box is valid.
 */
#include "protocol/values/BoundingBox.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qv::MMO::Common {

Vector Vector::Max(const Vector& value1, const Vector& value2) {
    return {std::max(value1.X, value2.X), std::max(value1.Y, value2.Y), std::max(value1.Z, value2.Z)};
}

Vector Vector::Min(const Vector& value1, const Vector& value2) {
    return {std::min(value1.X, value2.X), std::min(value1.Y, value2.Y), std::min(value1.Z, value2.Z)};
}

double Vector::GetMagnitude() const {
    const auto square = [](double value) { return value * value; };
    // The coordinates become doubles before they are squared, so large ones do not overflow
    // int32_t.
    return std::sqrt(square(X) + square(Y) + square(Z));
}

std::string Vector::ToString() const {
    return fmt::format("MMO.Common.Vector({},{},{})", X, Y, Z);
}

BoundingBox BoundingBox::CreateFromPoints(std::span<const Vector> points) {
    if (points.empty())
        throw std::invalid_argument("points");
    // Starting from the first point keeps the origin out: 5 and 7 on an axis give 5 to 7, not 0 to
    // 7.
    BoundingBox box{points.front(), points.front()};
    for (const Vector& point : points)
        box = box.UnionWith({point, point});
    return box;
}

bool BoundingBox::Contains(const Vector& point) const {
    // Clamping must leave the point unchanged. With bounds 0 and 10, 10 passes, while 11 is
    // lowered to 10 and fails.
    return Vector::Max(point, Min) == point && Vector::Min(point, Max) == point;
}

BoundingBox BoundingBox::IntersectWith(const BoundingBox& other) const {
    // Ranges 0 to 3 and 5 to 9 give Max 3 and Min 5, which IsValid rejects.
    return {.Max = Vector::Min(Max, other.Max), .Min = Vector::Max(Min, other.Min)};
}

BoundingBox BoundingBox::UnionWith(const BoundingBox& other) const {
    return {.Max = Vector::Max(Max, other.Max), .Min = Vector::Min(Min, other.Min)};
}

std::array<Vector, 4> BoundingBox::GetCorners2D() const {
    return {Min, {Max.X, Min.Y, Min.Z}, {Min.X, Max.Y, Min.Z}, {Max.X, Max.Y, Min.Z}};
}

std::array<Vector, 8> BoundingBox::GetCorners3D() const {
    std::array<Vector, 8> corners;
    size_t i = 0;
    for (const int32_t z : {Min.Z, Max.Z}) {
        for (const Vector& corner : GetCorners2D())
            corners[i++] = {corner.X, corner.Y, z};
    }
    return corners;
}

int32_t BoundingBox::GetHashCode() const {
    // The sum is taken in 64 bits because signed 32-bit overflow is undefined; the cast keeps the
    // low 32 bits.
    return static_cast<int32_t>(int64_t{Min.GetHashCode()} + Max.GetHashCode());
}

} // namespace qv::MMO::Common
