/*
 * Checks the shape builder by arithmetic alone, without drawing anything. Volume and triangle
 * count together show that a shape is closed and wound outwards, while the other tests count
 * triangles to find out which shapes a modifier or the coarse form has touched.
 */
#include "content/models/Model.h"

#include <gtest/gtest.h>

namespace qv::content {
namespace {

constexpr Tint kAny = 0x808080;

/// Right only for a closed surface whose faces all look outwards.
float Volume(const Model& model) {
    // Adds up the signed tetrahedra between the origin and each triangle. A face turned inwards
    // counts with the wrong sign, which spoils the total.
    float volume = 0;
    for (const Model::Triangle& t : model.Triangles())
        volume += glm::dot(t.a, glm::cross(t.b, t.c)) / 6;
    return volume;
}

TEST(ModelKitTest, ShapesAreClosedAndFaceOutwards) {
    // Away from the origin, so that a missing face leaves an error in the sum; a face whose plane
    // passes through the origin would add nothing either way.
    const vec3 at{3, 4, 5};
    const float root2 = std::sqrt(2.0f);
    const struct {
        const char* name;
        Model model;
        float volume;
        std::size_t triangles;
    } cases[] = {
        {"box", Model().Box(at, {1, 2, 3}, kAny), 6, 12},
        {"turned and mirrored", Model().Box(at, {1, 2, 3}, kAny).Turn(10, 20, 30).Mirror(), 12, 24},
        {"pyramid", Model().Taper(at, {1, 3, 1}, {0, 0}, kAny), 1, 6},
        {"wedge", Model().Wedge(at, {1, 2, 3}, kAny), 3, 8},
        {"roof", Model().Roof(at, {1, 2, 3}, kAny), 3, 8},
        {"bevel", Model().Bevel(at, {2, 2, 2}, 0.3f, kAny), 7.064f, 44},
        {"beam", Model().Beam(at, at + vec3(3, 0, 4), 1, kAny), 5, 12},
        {"hanging cylinder", Model().Cylinder(at, at - kUp, 1, kAny), 2 * root2, 28},
        {"cone", Model().Cone(at, at + kRight * 3.0f, 1, kAny, 4), 2, 6},
        {"sphere", Model().Sphere(at, 1, kAny, 4), 2, 16},
        {"ring", Model().Ring(at, 2, 1, kAny, 4), 8, 32},
        {"slab", Model().Slab(at, {{0, 0}, {2, 0}, {0, 1}}, 1, kAny), 1, 8},
        {"slab wound the other way", Model().Slab(at, {{0, 0}, {0, 1}, {2, 0}}, 1, kAny), 1, 8},
    };
    for (const auto& [name, model, volume, triangles] : cases) {
        EXPECT_NEAR(Volume(model), volume, 0.01f) << name;
        EXPECT_EQ(model.Triangles().size(), triangles) << name;
    }
}

TEST(ModelKitTest, ModifiersActOnTheLastShapeOnly) {
    Model model;
    model.Box({}, vec3(1), kAny).Box({2, 0, 0}, vec3(1), kAny).Open(-kUp).Repeat(2, {0, 3, 0}).Around(2);
    // The first box keeps its 12 triangles. The second loses its underside, leaving 10, and is
    // doubled by Repeat and again by Around.
    EXPECT_EQ(model.Triangles().size(), 12u + 4 * 10);
    EXPECT_LT(glm::distance(model.Extent().Size(), vec3(5, 4, 1)), 1e-4f);
}

TEST(ModelKitTest, TheFarFormDropsSmallShapesWithTheirCopies) {
    const Model far = Model::Coarse(0.5f, [](Model& m) {
        // The bevelled box comes down to a plain one of 12 triangles. Mirror belongs to the
        // dropped small box and must not fall back on the bevel, which would give 24.
        m.Bevel({}, vec3(1), 0.1f, kAny).Box({2, 0, 0}, vec3(0.2f), kAny).Mirror();
        m.Group({}, [](Model& inner) { inner.Sphere({}, 1, kAny); }, 0.1f);
    });
    EXPECT_EQ(far.Triangles().size(), 12u);
}

} // namespace
} // namespace qv::content
