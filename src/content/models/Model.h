#pragma once

#include "platform/core/Color.h"

#include <functional>
#include <span>
#include <vector>

namespace qv::content {

/// A colour written as 0xRRGGBB or as a Color.
struct Tint : Color {
    constexpr Tint() = default;
    constexpr Tint(std::uint32_t rgb) : Color(Hex(rgb)) {}
    constexpr Tint(Color color) : Color(color) {}
};

/// The low-poly modelling kit: flat-shaded, vertex-coloured shapes gathered into one list of triangles. Shapes chain,
/// and Turn, Mirror, Around and Repeat act on the shape before them (with the copies already made of it):
///
///     Model table;
///     table.Box({0, 1, 0}, {2, 0.1f, 1}, 0xB07A45).Cylinder({0.8f, 0, 0}, {0.8f, 1, 0}, 0.06f, 0x6B4A2B).Mirror();
class Model {
public:
    /// Seen from outside, cross(b - a, c - a) points at the viewer.
    struct Triangle {
        vec3 a, b, c;
        Color color;

        vec3 Normal() const { return Normalized(glm::cross(b - a, c - a)); }
    };
    using Builder = std::function<void(Model&)>;

    Model() = default;
    explicit Model(const Builder& build) { build(*this); }
    /// The far form of what `build` makes: no bevels, half the sides, and no shape whose largest side is smaller
    /// than `minArea`.
    static Model Coarse(float minArea, const Builder& build = {});

    Model& Box(vec3 centre, vec3 size, Tint color);
    /// A box whose top is scaled by `topScale` and moved by `topShift`, both in x and z.
    Model& Taper(vec3 centre, vec3 size, vec2 topScale, Tint color, vec2 topShift = {});
    /// A box with its edges cut off.
    Model& Bevel(vec3 centre, vec3 size, float cut, Tint color);
    /// A ramp that rises towards +z.
    Model& Wedge(vec3 centre, vec3 size, Tint color);
    /// A gable whose ridge runs along z.
    Model& Roof(vec3 centre, vec3 size, Tint color);
    /// A square bar between two points.
    Model& Beam(vec3 from, vec3 to, float thickness, Tint color);
    Model& Cylinder(vec3 from, vec3 to, float radius, Tint color, int sides = 8);
    Model& Cone(vec3 base, vec3 tip, float radius, Tint color, int sides = 8, float tipRadius = 0);
    Model& Sphere(vec3 centre, float radius, Tint color, int sides = 8);
    Model& Ellipsoid(vec3 centre, vec3 radii, Tint color, int sides = 8);
    /// The upper half of an ellipsoid.
    Model& Dome(vec3 base, vec3 radii, Tint color, int sides = 8);
    /// A ring of square section lying flat.
    Model& Ring(vec3 centre, float radius, float thickness, Tint color, int sides = 8);
    /// Turns an outline of (radius, height) points, given from the bottom up, about the upright through `base`.
    Model& Lathe(vec3 base, const std::vector<vec2>& outline, Tint color, int sides = 8);
    /// A side view of (z, y) points, given `thickness` in x. Every point must be visible from the first.
    Model& Slab(vec3 origin, std::vector<vec2> outline, float thickness, Tint color);
    /// A one-sided rectangle facing +z: windows, eyes, stripes.
    Model& Panel(vec3 centre, vec2 size, Tint color);
    /// A one-sided regular polygon facing +z.
    Model& Disc(vec3 centre, float radius, Tint color, int sides = 8);
    /// A one-sided convex polygon, wound like a Triangle.
    Model& Face(const std::vector<vec3>& corners, Tint color);
    /// Another model as one shape.
    Model& Add(const Model& other, vec3 position = {}, vec3 euler = {}, vec3 scale = vec3(1));
    /// What `build` makes, as one shape and at this model's level of detail.
    Model& Group(vec3 position, const Builder& build, float scale = 1);

    /// Turns the shape about its own first argument (centre, base or start).
    Model& Turn(float pitch, float yaw, float roll);
    /// Adds the shape's reflection in the plane x = 0.
    Model& Mirror();
    /// Makes `count` of the shape in all, evenly spread about an axis through the model's origin.
    Model& Around(int count, vec3 axis = kUp);
    /// Makes `count` of the shape in all, each `step` further on.
    Model& Repeat(int count, vec3 step);
    /// Drops the shape's faces that look in `direction`, such as the underside of what stands on the ground.
    Model& Open(vec3 direction);

    const std::vector<Triangle>& Triangles() const { return m_triangles; }
    bool IsEmpty() const { return m_triangles.empty(); }
    Bounds Extent() const;

private:
    using Loop = std::vector<vec3>;

    /// Starts a shape; false when it is too small for this level of detail.
    bool Begin(vec3 anchor, vec3 size);
    int Sides(int wanted) const;
    void AddFace(std::span<const vec3> corners, Color color);
    void Loft(const std::vector<Loop>& loops, Color color, bool capped = true);
    Model& Revolve(vec3 base, const std::vector<vec2>& outline, vec3 scale, Color color, int sides);
    void Append(const std::vector<Triangle>& triangles, const mat4& transform);
    std::vector<Triangle> LastShape() const;
    Model& TransformShape(const mat4& transform);

    std::vector<Triangle> m_triangles;
    std::size_t m_shapeStart = 0;
    vec3 m_anchor;
    float m_minArea = 0;
};

} // namespace qv::content
