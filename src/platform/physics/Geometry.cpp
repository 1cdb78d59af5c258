/*
 * Works out directly how far a capsule is from an obstacle, whether two solids overlap, where a
 * ray enters a shape and which bounds enclose it. The public functions at the end pick the routine
 * for the shape in the variant. Distance tests reduce the capsule to its axis: they find the
 * nearest points of axis and obstacle, take off the radius, and choose a way out where the axis
 * itself touches. Boxes are treated in their own space, with faces square to the axes, and results
 * are turned back. Nothing keeps state between calls.
 */
#include "platform/physics/Geometry.h"

#include <algorithm>
#include <limits>

namespace platform::geometry {
namespace {

// Lengths, squared lengths and products below this count as zero, which keeps them out of
// denominators.
constexpr float kTiny = 1e-10f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// The nearest two points of a capsule's axis and an obstacle.
struct PointPair {
    vec3 own;
    vec3 other;

    float SquaredDistance() const { return SquaredLength(own - other); }
};

vec3 NearestOnSegment(vec3 point, vec3 a, vec3 b) {
    const vec3 span = b - a;
    // A segment without length gives 0 / kTiny, hence `a`, so spheres need no case of their own.
    return a + span * std::clamp(glm::dot(point - a, span) / std::max(SquaredLength(span), kTiny), 0.0f, 1.0f);
}

PointPair NearestOfSegments(vec3 a, vec3 b, vec3 otherA, vec3 otherB) {
    const vec3 span = b - a;
    const vec3 otherSpan = otherB - otherA;
    const vec3 across = glm::cross(span, otherSpan);
    const float skew = SquaredLength(across);
    // Where the two endless lines come closest, as a share of the own segment. Parallel lines have
    // no such place, so the search starts from the middle.
    const float along = skew > kTiny ? glm::dot(glm::cross(otherA - a, otherSpan), across) / skew : 0.5f;
    const vec3 other = NearestOnSegment(a + span * std::clamp(along, 0.0f, 1.0f), otherA, otherB);
    // Projecting back is needed because the other segment may have been cut at an end. Own (0,0,0)
    // to (4,0,0) against (1,1,0) to (3,3,0): the lines meet at (0,0,0), the other's nearest point
    // is (1,1,0), and only this step moves the own point to (1,0,0).
    return {NearestOnSegment(other, a, b), other};
}

Separation SeparateFrom(const Capsule& capsule, const Capsule& other) {
    const PointPair pair = NearestOfSegments(capsule.a, capsule.b, other.a, other.b);
    const float distance = std::sqrt(pair.SquaredDistance());
    // Axes that touch give no direction, so a sideways one stands in, with a flatness of 0.
    const vec3 normal = distance > 1e-4f ? (pair.own - pair.other) / distance : vec3(1, 0, 0);
    return {distance - capsule.radius - other.radius, normal, pair.other + normal * other.radius, normal.y};
}

/// The slope of the squared distance along the segment is piecewise linear and bends only where the segment crosses
/// a face's plane, so its zero lies on the straight piece between two such crossings.
vec3 NearestToCentredBox(vec3 a, vec3 b, vec3 halfSize) {
    const vec3 span = b - a;
    const auto slopeAt = [&](float along) {
        const vec3 point = a + span * along;
        // Half the derivative of the squared distance. It is 0 inside the box and never falls
        // along the segment, as the distance to a convex shape is convex.
        return glm::dot(point - glm::clamp(point, -halfSize, halfSize), span);
    };
    float low = 0, high = 1, lowSlope = slopeAt(0), highSlope = slopeAt(1);
    if (lowSlope >= 0)
        return a;
    if (highSlope <= 0)
        return b;
    // Each crossing inside the interval replaces one of its ends. The slope stays negative at
    // `low` and at least 0 at `high`, so the final division never meets a zero.
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(span[axis]) < kTiny)
            continue;
        for (const float plane : {-halfSize[axis], halfSize[axis]}) {
            const float along = (plane - a[axis]) / span[axis];
            if (along <= low || along >= high)
                continue;
            const float slope = slopeAt(along);
            (slope < 0 ? low : high) = along;
            (slope < 0 ? lowSlope : highSlope) = slope;
        }
    }
    // Half size 1, from (3,0,0) to (0,3,0): the slopes at the ends are -6 and 6. The crossing of x
    // = 1 sets high to 2/3 with slope 3, that of y = 1 sets low to 1/3 with slope -3, and the zero
    // halfway gives (1.5,1.5,0).
    return a + span * glm::mix(low, high, lowSlope / (lowSlope - highSlope));
}

/// For an axis that reaches into the box: the way out through the nearest face.
Separation LeaveBox(vec3 a, vec3 b, float radius, const Box& box, vec3 point) {
    Separation best{-kInfinity};
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.0f, -1.0f}) {
            // Measured from the end of the axis that lies deepest for this side, so that moving
            // out by the gap frees the whole capsule. The gaps are negative, and the largest is
            // the shortest way out.
            const float gap = std::min(a[axis] * side, b[axis] * side) - box.halfSize[axis] - radius;
            if (gap > best.gap)
                best = {gap, box.axes[axis] * side, point, box.axes[axis].y * side};
        }
    }
    return best;
}

Separation SeparateFrom(const Capsule& capsule, const Box& box) {
    // A vector times the matrix is the product with its transpose, which for these perpendicular
    // unit axes turns world space into box space.
    const vec3 a = (capsule.a - box.center) * box.axes;
    const vec3 b = (capsule.b - box.center) * box.axes;
    const vec3 own = NearestToCentredBox(a, b, box.halfSize);
    const vec3 nearest = glm::clamp(own, -box.halfSize, box.halfSize);
    const vec3 point = box.center + box.axes * nearest;
    const vec3 away = own - nearest;
    const float distance = glm::length(away);
    if (distance < 1e-4f)
        return LeaveBox(a, b, capsule.radius, box, point);

    // Every face whose plane the point lies beyond has a say. With an upright box and `away` (0.3,
    // 0.1, 0), the side gives 0 and the top 1, so the result is 1 although the normal's y is only
    // about 0.32.
    float flatness = -1;
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(away[axis]) > 1e-4f)
            flatness = std::max(flatness, away[axis] > 0 ? box.axes[axis].y : -box.axes[axis].y);
    return {distance - capsule.radius, box.axes * (away / distance), point, flatness};
}

// Its length is twice the triangle's area, and the order of the corners decides its side.
vec3 AreaNormal(const Triangle& triangle) {
    const auto& [a, b, c] = triangle.corners;
    return glm::cross(b - a, c - a);
}

/// Whether the point lies over the triangle, with a hair of slack so that nothing slips between neighbours.
bool Covers(const Triangle& triangle, vec3 areaNormal, vec3 point) {
    // Relative to the squared area, so the slack is the same share of a small triangle as of a
    // large one.
    const float slack = -1e-5f * SquaredLength(areaNormal);
    const auto& [a, b, c] = triangle.corners;
    return glm::dot(glm::cross(b - a, point - a), areaNormal) >= slack &&
           glm::dot(glm::cross(c - b, point - b), areaNormal) >= slack &&
           glm::dot(glm::cross(a - c, point - c), areaNormal) >= slack;
}

Separation SeparateFrom(const Capsule& capsule, const Triangle& triangle) {
    const auto& corners = triangle.corners;
    const vec3 areaNormal = AreaNormal(triangle);
    vec3 face = glm::normalize(areaNormal);
    // The face is turned towards the middle of the capsule, so a triangle pushes back on both
    // sides.
    if (glm::dot((capsule.a + capsule.b) * 0.5f - corners[0], face) < 0)
        face = -face;
    const float heightA = glm::dot(capsule.a - corners[0], face);
    const float heightB = glm::dot(capsule.b - corners[0], face);

    // Where the axis pierces the plane, or else under its lower end.
    const float lowest = std::min(heightA, heightB);
    // Heights of 3 and -1 put the piercing point 3/4 of the way from a to b. With radius 0.5 the
    // gap is then -1.5, the push that brings the lower end to just touching.
    const vec3 foot = heightA * heightB < 0 ? glm::mix(capsule.a, capsule.b, heightA / (heightA - heightB))
                                            : (heightA < heightB ? capsule.a : capsule.b) - face * lowest;
    if (Covers(triangle, areaNormal, foot))
        return {lowest - capsule.radius, face, foot, face.y};

    // When the foot misses the triangle, the nearest point lies on an edge. The closing edge goes
    // first; the loop compares the other two.
    PointPair pair = NearestOfSegments(capsule.a, capsule.b, corners[2], corners[0]);
    for (std::size_t edge = 0; edge < 2; ++edge) {
        const PointPair next = NearestOfSegments(capsule.a, capsule.b, corners[edge], corners[edge + 1]);
        if (next.SquaredDistance() < pair.SquaredDistance())
            pair = next;
    }
    const float distance = std::sqrt(pair.SquaredDistance());
    const vec3 normal = distance > 1e-4f ? (pair.own - pair.other) / distance : face;
    // Flatness comes from the face, not from the normal, which leans at an edge.
    return {distance - capsule.radius, normal, pair.other, face.y};
}

/// Where a line enters a ball round the origin; `direction` may have any length. Measuring from the line's nearest
/// point keeps the digits that the usual formula loses on long rays.
float EnterBall(vec3 origin, vec3 direction, float radius) {
    const float speed = SquaredLength(direction);
    if (speed < kTiny)
        return kInfinity;
    const float nearest = -glm::dot(origin, direction) / speed;
    const float room = radius * radius - SquaredLength(origin + direction * nearest);
    // The result counts in lengths of `direction`. From (-5,3,0) along (2,0,0) at a ball of radius
    // 5: nearest is 2.5, room 16, speed 4, so entry is 0.5, at (-4,3,0).
    const float entry = room < 0 ? kInfinity : nearest - std::sqrt(room / speed);
    // A negative entry means a start inside the ball or beyond it; both are misses.
    return entry < 0 ? kInfinity : entry;
}

std::optional<RayContact> IntersectWith(vec3 origin, vec3 direction, const Capsule& capsule) {
    if (SquaredLength(origin - NearestOnSegment(origin, capsule.a, capsule.b)) <= capsule.radius * capsule.radius)
        return {};
    // Both caps are tested as whole balls. The halves hidden in the cylinder do no harm, as a ray
    // from outside meets the outer surface earlier and the smallest distance wins.
    float distance = std::min(EnterBall(origin - capsule.a, direction, capsule.radius),
                              EnterBall(origin - capsule.b, direction, capsule.radius));
    const vec3 span = capsule.b - capsule.a;
    if (const float spanSquared = SquaredLength(span); spanSquared > kTiny) {
        const auto alongOf = [&](vec3 value) { return glm::dot(value, span) / spanSquared; };
        const vec3 start = origin - capsule.a;
        // Without the parts along the axis, the endless cylinder becomes a ball test. A ray
        // parallel to the axis has no direction left and can hit only the caps.
        const float side =
            EnterBall(start - span * alongOf(start), direction - span * alongOf(direction), capsule.radius);
        if (side < distance && std::abs(alongOf(start + direction * side) - 0.5f) <= 0.5f)
            distance = side;
    }
    if (distance == kInfinity)
        return {};
    const vec3 point = origin + direction * distance;
    return RayContact{distance, Normalized(point - NearestOnSegment(point, capsule.a, capsule.b))};
}

std::optional<RayContact> IntersectWith(vec3 origin, vec3 direction, const Box& box) {
    const vec3 start = (origin - box.center) * box.axes;
    const vec3 heading = direction * box.axes;
    // The ray is inside the box while it is between all three pairs of faces: from the last entry
    // to the first exit.
    RayContact entry{-kInfinity};
    float exit = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(heading[axis]) < kTiny) {
            // A ray parallel to these faces never crosses them, so it misses from outside and is
            // not limited from between.
            if (std::abs(start[axis]) > box.halfSize[axis])
                return {};
            continue;
        }
        const float side = heading[axis] > 0 ? -1.0f : 1.0f;
        const float distance = (side * box.halfSize[axis] - start[axis]) / heading[axis];
        if (distance > entry.distance)
            entry = {distance, box.axes[axis] * side};
        exit = std::min(exit, (-side * box.halfSize[axis] - start[axis]) / heading[axis]);
    }
    if (entry.distance < 0 || entry.distance > exit)
        return {};
    return entry;
}

std::optional<RayContact> IntersectWith(vec3 origin, vec3 direction, const Triangle& triangle) {
    const vec3 areaNormal = AreaNormal(triangle);
    const float approach = glm::dot(direction, areaNormal);
    // The product also shrinks with the area, so a triangle without area is passed over like a
    // parallel one.
    if (std::abs(approach) < kTiny)
        return {};
    const float distance = glm::dot(triangle.corners[0] - origin, areaNormal) / approach;
    if (distance < 0 || !Covers(triangle, areaNormal, origin + direction * distance))
        return {};
    return RayContact{distance, glm::normalize(approach < 0 ? areaNormal : -areaNormal)};
}

/// Two boxes are apart exactly when a face normal, or the normal of two edges, has them apart.
bool BoxesOverlap(const Box& first, const Box& second) {
    const auto apartAlong = [&](vec3 axis) {
        const float reach = glm::dot(glm::abs(axis * first.axes), first.halfSize) +
                            glm::dot(glm::abs(axis * second.axes), second.halfSize);
        // Parallel edges give an axis of almost no length, where both sides are rounding noise;
        // the slack keeps that from counting as a gap.
        return std::abs(glm::dot(first.center - second.center, axis)) > reach + 1e-5f;
    };
    for (int i = 0; i < 3; ++i) {
        if (apartAlong(first.axes[i]) || apartAlong(second.axes[i]))
            return false;
        for (int j = 0; j < 3; ++j)
            if (apartAlong(glm::cross(first.axes[i], second.axes[j])))
                return false;
    }
    return true;
}

Bounds Enclose(const Capsule& capsule) {
    return Bounds{glm::min(capsule.a, capsule.b), glm::max(capsule.a, capsule.b)}.Grown(capsule.radius);
}

Bounds Enclose(const Box& box) {
    const vec3 reach = glm::abs(box.axes[0]) * box.halfSize.x + glm::abs(box.axes[1]) * box.halfSize.y +
                       glm::abs(box.axes[2]) * box.halfSize.z;
    return {box.center - reach, box.center + reach};
}

Bounds Enclose(const Triangle& triangle) {
    const auto& [a, b, c] = triangle.corners;
    return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
}

} // namespace

Bounds BoundsOf(const Convex& shape) {
    return std::visit([](const auto& concrete) { return Enclose(concrete); }, shape);
}

Separation Separate(const Capsule& capsule, const Convex& obstacle) {
    return std::visit([&](const auto& concrete) { return SeparateFrom(capsule, concrete); }, obstacle);
}

bool Overlap(const Convex& first, const Convex& second) {
    if (const auto* capsule = std::get_if<Capsule>(&first))
        return Separate(*capsule, second).gap < 0;
    if (const auto* capsule = std::get_if<Capsule>(&second))
        return Separate(*capsule, first).gap < 0;
    // Two shapes without a capsule must both be boxes: std::get throws for a triangle.
    return BoxesOverlap(std::get<Box>(first), std::get<Box>(second));
}

std::optional<RayContact> Intersect(vec3 origin, vec3 direction, const Convex& shape) {
    return std::visit([&](const auto& concrete) { return IntersectWith(origin, direction, concrete); }, shape);
}

} // namespace platform::geometry
