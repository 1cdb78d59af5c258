/*
 * Builds shapes by appending triangles to one list. Most solids become loops of points that Loft
 * joins into walls and AddFace cuts into triangles; round ones get their loops from Revolve. Begin
 * has to run before a shape's triangles are added, because it records the start index and the
 * anchor that Turn, Mirror, Around, Repeat and Open work from. When Begin finds a shape too small,
 * nothing is added, the range after the start is empty and the calls chained to it change nothing.
 */
#include "content/models/Model.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace qv::content {
namespace {

/// A level rectangle with its corners cut, wound about +y. Without a cut its points coincide in pairs.
std::vector<vec3> CutRectangle(vec3 centre, vec2 half, float cut) {
    // For half = (1, 2) and cut = .25 the inner corner is (.75, 1.75). The loop has eight points
    // even without a cut, so Loft can pair a cut loop with an uncut one index by index.
    const vec2 inner = half - cut;
    std::vector<vec3> loop{{inner.x, 0, half.y},  {half.x, 0, inner.y},   {half.x, 0, -inner.y},
                           {inner.x, 0, -half.y}, {-inner.x, 0, -half.y}, {-half.x, 0, -inner.y},
                           {-half.x, 0, inner.y}, {-inner.x, 0, half.y}};
    for (vec3& point : loop)
        point += centre;
    return loop;
}

/// The point of a unit polygon that has a flat side towards +z.
vec2 Corner(int index, int sides) {
    // The half step turns a side, not a corner, towards +z: four sides give corners at 45, 135,
    // 225 and 315 degrees.
    const float angle = 2 * kPi * (static_cast<float>(index) + 0.5f) / static_cast<float>(sides);
    return {std::sin(angle), std::cos(angle)};
}

/// A unit arc of (radius, height) points from a latitude up to the pole.
std::vector<vec2> Meridian(float fromLatitude, int steps) {
    std::vector<vec2> arc;
    for (int i = 0; i < steps; ++i) {
        // Three steps from latitude 0 give 0, 30 and 60 degrees; the pole is added afterwards as
        // an exact (0, 1), so that the loop there closes to a point.
        const float latitude = glm::radians(Lerp(fromLatitude, 90.0f, float(i) / float(steps)));
        arc.emplace_back(std::cos(latitude), std::sin(latitude));
    }
    arc.emplace_back(0, 1);
    return arc;
}

mat4 TurnAbout(vec3 pivot, quat rotation) {
    // A point p goes to rotation * p + pivot - rotation * pivot, which leaves the pivot itself in
    // place.
    return Compose(pivot - rotation * pivot, rotation);
}

} // namespace

Model Model::Coarse(float minArea, const Builder& build) {
    Model model;
    // Set before `build` runs, since Begin and Sides read it while the shapes are being made.
    model.m_minArea = minArea;
    if (build)
        build(model);
    return model;
}

Model& Model::Box(vec3 centre, vec3 size, Tint color) {
    return Taper(centre, size, {1, 1}, color);
}

// A top scale of 0 in one direction gives a ridge, in both a tip. The size test looks at the base
// measurements, not at the scaled top.
Model& Model::Taper(vec3 centre, vec3 size, vec2 topScale, Tint color, vec2 topShift) {
    const vec2 half = vec2(size.x, size.z) * 0.5f;
    const vec3 rise(0, size.y / 2, 0);
    if (Begin(centre, size))
        Loft({CutRectangle(centre - rise, half, 0),
              CutRectangle(centre + rise + vec3(topShift.x, 0, topShift.y), half * topScale, 0)},
             color);
    return *this;
}

// Four levels: a box 2 high with a cut of .25 has loops at -1, -.75, .75 and 1, the outer two
// drawn in by .25. The cut must stay below half the shortest side, or the loops would cross.
Model& Model::Bevel(vec3 centre, vec3 size, float cut, Tint color) {
    if (m_minArea > 0)
        return Box(centre, size, color);
    const vec2 half = vec2(size.x, size.z) * 0.5f;
    const vec3 outer(0, size.y / 2, 0);
    const vec3 inner(0, size.y / 2 - cut, 0);
    // The result can be ignored: coarse models have already left through Box, and without a
    // minimum area there is nothing to reject.
    Begin(centre, size);
    Loft({CutRectangle(centre - outer, half - cut, 0), CutRectangle(centre - inner, half, cut),
          CutRectangle(centre + inner, half, cut), CutRectangle(centre + outer, half - cut, 0)},
         color);
    return *this;
}

Model& Model::Wedge(vec3 centre, vec3 size, Tint color) {
    // The top shrinks to a line in z and moves by half the depth. With a depth of 2 the base spans
    // z from -1 to 1 and the top edge sits at z = 1.
    return Taper(centre, size, {1, 0}, color, {0, size.z / 2});
}

Model& Model::Roof(vec3 centre, vec3 size, Tint color) {
    return Taper(centre, size, {0, 1}, color);
}

Model& Model::Beam(vec3 from, vec3 to, float thickness, Tint color) {
    // Revolve takes the distance to a corner, which for a square of side t is t times the root of
    // a half.
    return Cylinder(from, to, thickness * std::sqrt(0.5f), color, 4);
}

Model& Model::Cylinder(vec3 from, vec3 to, float radius, Tint color, int sides) {
    return Cone(from, to, radius, color, sides, radius);
}

Model& Model::Cone(vec3 base, vec3 tip, float radius, Tint color, int sides, float tipRadius) {
    const vec3 axis = Normalized(tip - base);
    // Revolve builds the cone upright, so it is tipped over and then aimed along the axis. An axis
    // close to vertical would be nearly parallel to kUp and leave the aim undefined, hence the
    // other reference direction.
    const quat stand = Facing(axis, std::abs(axis.y) > 0.99f ? kForward : kUp) * FromEuler(90, 0, 0);
    return Revolve(base, {{radius, 0}, {tipRadius, glm::distance(base, tip)}}, vec3(1), color, sides)
        .TransformShape(TurnAbout(base, stand));
}

Model& Model::Sphere(vec3 centre, float radius, Tint color, int sides) {
    return Ellipsoid(centre, vec3(radius), color, sides);
}

Model& Model::Ellipsoid(vec3 centre, vec3 radii, Tint color, int sides) {
    // Eight sides give five steps of 36 degrees from pole to pole. Revolve is handed the wanted
    // count because it calls Sides itself; a reduced count would be cut twice, from 8 to 5 to 4.
    return Revolve(centre, Meridian(-90, Sides(sides) / 2 + 1), radii, color, sides);
}

Model& Model::Dome(vec3 base, vec3 radii, Tint color, int sides) {
    return Revolve(base, Meridian(0, Sides(sides) / 4 + 1), radii, color, sides);
}

Model& Model::Ring(vec3 centre, float radius, float thickness, Tint color, int sides) {
    const float half = thickness / 2;
    const vec2 start(radius - half, -half);
    // The outline ends on the very point it starts with, which tells Revolve that the section is
    // closed and needs no caps.
    return Lathe(centre, {start, {radius + half, -half}, {radius + half, half}, {radius - half, half}, start}, color,
                 sides);
}

Model& Model::Lathe(vec3 base, const std::vector<vec2>& outline, Tint color, int sides) {
    return Revolve(base, outline, vec3(1), color, sides);
}

Model& Model::Slab(vec3 origin, std::vector<vec2> outline, float thickness, Tint color) {
    Rect extent{outline.front(), outline.front()};
    float winding = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const vec2& next = outline[(i + 1) % outline.size()];
        // Sums to minus twice the signed area with z to the right and y up. The points (0,0),
        // (1,0), (1,1) run anticlockwise and give -1, so they are reversed for the faces to look
        // outwards. The outline must not be empty.
        winding += outline[i].y * next.x - outline[i].x * next.y;
        extent = {glm::min(extent.min, next), glm::max(extent.max, next)};
    }
    if (!Begin(origin, vec3(extent.Size(), thickness)))
        return *this;
    if (winding < 0)
        std::reverse(outline.begin() + 1, outline.end());
    std::vector<Loop> sides(2);
    for (const vec2& point : outline) {
        sides[0].push_back(origin + vec3(-thickness / 2, point.y, point.x));
        sides[1].push_back(origin + vec3(thickness / 2, point.y, point.x));
    }
    Loft(sides, color);
    return *this;
}

Model& Model::Panel(vec3 centre, vec2 size, Tint color) {
    const vec3 right(size.x / 2, 0, 0);
    const vec3 up(0, size.y / 2, 0);
    if (Begin(centre, vec3(size, 0)))
        AddFace(Loop{centre - right - up, centre + right - up, centre + right + up, centre - right + up}, color);
    return *this;
}

Model& Model::Disc(vec3 centre, float radius, Tint color, int sides) {
    if (!Begin(centre, vec3(2 * radius)))
        return *this;
    Loop rim;
    // Corner runs clockwise seen from +z, so counting down winds the rim to face +z. The count
    // does not pass through Sides, so a coarse disc keeps its edges.
    for (int i = sides; i > 0; --i)
        rim.push_back(centre + vec3(Corner(i, sides) * radius, 0));
    AddFace(rim, color);
    return *this;
}

Model& Model::Face(const std::vector<vec3>& corners, Tint color) {
    Bounds extent{corners.front(), corners.front()};
    for (const vec3& corner : corners)
        extent.Include(corner);
    if (Begin(corners.front(), extent.Size()))
        AddFace(corners, color);
    return *this;
}

Model& Model::Add(const Model& other, vec3 position, vec3 euler, vec3 scale) {
    // Sets the start and anchor directly instead of calling Begin, so an added model is never
    // dropped for its size.
    m_shapeStart = m_triangles.size();
    m_anchor = position;
    Append(other.m_triangles, Compose(position, FromEuler(euler), scale));
    return *this;
}

Model& Model::Group(vec3 position, const Builder& build, float scale) {
    // Areas grow with the square of the scale: at scale 2 a limit of .04 becomes .01 inside the
    // group, since a face of .01 ends up as .04.
    return Add(Coarse(m_minArea / (scale * scale), build), position, {}, vec3(scale));
}

Model& Model::Turn(float pitch, float yaw, float roll) {
    // Turn before Mirror gives a symmetric pair; Turn after Mirror swings both halves together
    // about the one anchor.
    return TransformShape(TurnAbout(m_anchor, FromEuler(pitch, yaw, roll)));
}

Model& Model::Mirror() {
    Append(LastShape(), Compose({}, kNoRotation, {-1, 1, 1}));
    return *this;
}

Model& Model::Around(int count, vec3 axis) {
    // Taken once before the loop, so that copies are made of the original and not of earlier
    // copies. A count of 4 adds turns of 90, 180 and 270 degrees.
    const auto shape = LastShape();
    for (int i = 1; i < count; ++i)
        Append(shape, Compose({}, AroundAxis(360.0f * float(i) / float(count), axis)));
    return *this;
}

Model& Model::Repeat(int count, vec3 step) {
    const auto shape = LastShape();
    for (int i = 1; i < count; ++i)
        Append(shape, Compose(step * float(i), kNoRotation));
    return *this;
}

Model& Model::Open(vec3 direction) {
    // A cosine of 0.99 lets through faces within about 8 degrees of the direction.
    const auto hidden = [&](const Triangle& t) { return glm::dot(t.Normal(), Normalized(direction)) > 0.99f; };
    const auto first = m_triangles.begin() + std::ptrdiff_t(m_shapeStart);
    m_triangles.erase(std::remove_if(first, m_triangles.end(), hidden), m_triangles.end());
    return *this;
}

Bounds Model::Extent() const {
    if (IsEmpty())
        return {};
    // Starts from a real corner, because a box started at zero would take in the origin too.
    Bounds extent{m_triangles.front().a, m_triangles.front().a};
    for (const Triangle& triangle : m_triangles) {
        for (const vec3& corner : {triangle.a, triangle.b, triangle.c})
            extent.Include(corner);
    }
    return extent;
}

bool Model::Begin(vec3 anchor, vec3 size) {
    m_shapeStart = m_triangles.size();
    m_anchor = anchor;
    // Compares the largest side of the bounding box: .1 by 2 by .05 counts as .2.
    return std::max({size.x * size.y, size.y * size.z, size.z * size.x}) >= m_minArea;
}

int Model::Sides(int wanted) const {
    // A coarse model turns 8 sides into 5, 12 into 7 and 6 into 4, while 3 stay 3.
    return m_minArea > 0 ? std::min(wanted, std::max(4, wanted / 2 + 1)) : wanted;
}

void Model::AddFace(std::span<const vec3> corners, Color color) {
    // Tips and uncut corners are loops with coinciding points; the slivers they give are dropped here.
    constexpr float kSliver = 1e-6f;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        const vec3 first = corners[i - 1] - corners[0];
        const vec3 second = corners[i] - corners[0];
        // The cross product is weighed against the squared edge lengths, so the test does not
        // depend on the model's scale; the added constant decides when both edges are close to
        // zero.
        if (glm::length(glm::cross(first, second)) > kSliver * (SquaredLength(first) + SquaredLength(second)) + 1e-9f)
            m_triangles.push_back({corners[0], corners[i - 1], corners[i], color});
    }
}

// Loops must have equal point counts and, to face outwards, run about +y from the bottom up.
void Model::Loft(const std::vector<Loop>& loops, Color color, bool capped) {
    for (std::size_t level = 1; level < loops.size(); ++level) {
        const Loop& low = loops[level - 1];
        const Loop& high = loops[level];
        for (std::size_t i = 0; i < low.size(); ++i) {
            const std::size_t next = (i + 1) % low.size();
            const vec3 side[] = {low[i], low[next], high[next], high[i]};
            AddFace(side, color);
        }
    }
    if (!capped)
        return;
    Loop bottom = loops.front();
    // Reversed so that the bottom cap looks away from the solid.
    std::reverse(bottom.begin() + 1, bottom.end());
    AddFace(bottom, color);
    AddFace(loops.back(), color);
}

Model& Model::Revolve(vec3 base, const std::vector<vec2>& outline, vec3 scale, Color color, int sides) {
    const int count = Sides(sides);
    Bounds extent{vec3(0, outline.front().y * scale.y, 0), vec3(0, outline.front().y * scale.y, 0)};
    std::vector<Loop> loops;
    for (const vec2& point : outline) {
        Loop& loop = loops.emplace_back();
        // A pole computed with a cosine is not quite on the axis.
        const float radius = std::abs(point.x) < 1e-6f ? 0 : point.x;
        for (int i = 0; i < count; ++i) {
            const vec2 corner = Corner(i, count) * radius;
            const vec3 offset = vec3(corner.x, point.y, corner.y) * scale;
            extent.Include(offset);
            loop.push_back(base + offset);
        }
    }
    if (Begin(base, extent.Size()))
        Loft(loops, color, outline.front() != outline.back());
    return *this;
}

void Model::Append(const std::vector<Triangle>& triangles, const mat4& transform) {
    // A reflection turns the winding round, so two corners are swapped to keep the faces outward.
    // Two negative scales cancel out and need no swap.
    const bool reflects = glm::determinant(transform) < 0;
    for (Triangle triangle : triangles) {
        for (vec3* corner : {&triangle.a, &triangle.b, &triangle.c})
            *corner = TransformPoint(transform, *corner);
        if (reflects)
            std::swap(triangle.b, triangle.c);
        m_triangles.push_back(triangle);
    }
}

// Returns a copy, because callers append to m_triangles while reading the shape, and growth may
// move its storage.
std::vector<Model::Triangle> Model::LastShape() const {
    return {m_triangles.begin() + std::ptrdiff_t(m_shapeStart), m_triangles.end()};
}

Model& Model::TransformShape(const mat4& transform) {
    const auto shape = LastShape();
    m_triangles.resize(m_shapeStart);
    Append(shape, transform);
    return *this;
}

} // namespace qv::content
