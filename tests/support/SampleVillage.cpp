/*
 * Builds a repeatable scene out of generated meshes: ground tiles, trees and houses under one
 * root, then jointed figures beside it. The scenery shares a few meshes and one material, and is
 * merged once all of it is placed. The figures are made after that and outside the root, so the
 * merge does not take them in. Placement draws from one generator with a fixed seed, so adding,
 * removing or reordering a draw moves everything placed after it.
 */
#include "support/SampleVillage.h"

#include "platform/graphics/Renderer.h"
#include "platform/graphics/StaticMerge.h"

#include <random>

namespace qv {
namespace {

constexpr float kHalfSide = 160;

// The tile extends from its origin towards +x and +z, not around its centre. Corners lie at
// multiples of 4, so x + z leaves 0 or 4 modulo 8, and the two greens alternate like a chessboard.
MeshPtr GroundTile(float side) {
    MeshData data;
    for (float x = 0; x < side; x += 4)
        for (float z = 0; z < side; z += 4)
            data.AddQuad({x, 0, z}, {x, 0, z + 4}, {x + 4, 0, z + 4}, {x + 4, 0, z},
                         Color::Hex(int(x + z) % 8 ? 0x86BE55 : 0x80B851));
    return Mesh::Create(std::move(data));
}

MeshPtr Tree() {
    MeshData data;
    data.AddBox({0, 1, 0}, {0.4f, 2, 0.4f}, Color::Hex(0x8A5A35));
    // Three cones overlap. Their rims are at heights 1.6, 2.6 and 3.6 with radii 1.8, 1.35 and
    // 0.9, and each tip is 2 above its rim.
    for (const float tier : {0.0f, 1.0f, 2.0f}) {
        const auto rim = [tier](int i) {
            return FromEuler(0, i * 45.0f, 0) * vec3(0, 1.6f + tier, 1.8f - tier * 0.45f);
        };
        for (int i = 0; i < 8; ++i) {
            data.AddTriangle(rim(i), rim(i + 1), {0, 3.6f + tier, 0}, Color::Hex(0x3F9A4B));
            // The reversed order of the rim points makes this face look down, closing the cone
            // from below.
            data.AddTriangle(rim(i + 1), rim(i), {0, 1.6f + tier, 0}, Color::Hex(0x3F9A4B));
        }
    }
    return Mesh::Create(std::move(data));
}

MeshPtr House() {
    MeshData data;
    data.AddBox({0, 2, 0}, {7, 4, 5}, Color::Hex(0xF0DDB8));
    data.AddBox({0, 4.2f, 0}, {8, 0.4f, 6}, Color::Hex(0xC8553D));
    // These boxes are 5.1 deep against the walls' 5, so they stick out 0.05 at front and back.
    for (const float x : {-2.2f, 0.0f, 2.2f})
        data.AddBox({x, 2.2f, 0}, {1, 1.2f, 5.1f}, Color::Hex(0x5B8DB8));
    return Mesh::Create(std::move(data));
}

/// Each part is a stack of `slices` boxes, and follows a joint of its own.
MeshPtr Figure(int slices) {
    const std::pair<vec3, vec3> parts[] = {
        {{0, 1.15f, 0}, {0.55f, 0.7f, 0.3f}},        {{0, 1.68f, 0}, vec3(0.32f)},
        {{-0.15f, 0.4f, 0}, {0.2f, 0.8f, 0.22f}},    {{0.15f, 0.4f, 0}, {0.2f, 0.8f, 0.22f}},
        {{-0.38f, 1.15f, 0}, {0.16f, 0.65f, 0.18f}}, {{0.38f, 1.15f, 0}, {0.16f, 0.65f, 0.18f}}};
    MeshData figure;
    std::uint8_t joint = 0;
    for (const auto& [center, size] : parts) {
        MeshData part;
        // Slices are centred on the part: with 10 of them, their centres run from -0.45 to 0.45 of
        // its height.
        for (int i = 0; i < slices; ++i)
            part.AddBox(center + kUp * size.y * ((i + 0.5f) / slices - 0.5f), size / vec3(1, slices, 1),
                        Color::Hex(joint == 1 ? 0xF2C29B : 0xE8742C));
        // Joints are numbered 0 to 5 in the order of `parts`, which the six joints made in
        // AddFigure must match.
        part.SetJoint(joint++);
        figure.Append(part);
    }
    return Mesh::Create(std::move(figure));
}

MeshRenderer& Put(SceneObject& parent, vec3 position, float yaw, const MeshPtr& mesh, const MaterialPtr& material) {
    SceneObject& object = parent.AddChild("Scenery", position);
    object.SetEuler({0, yaw, 0});
    return object.Add<MeshRenderer>(mesh, material);
}

void AddFigure(vec3 position, const MeshPtr& near, const MeshPtr& far) {
    SceneObject& figure = SceneObject::Create("Figure");
    auto& renderer = figure.Add<JointedMeshRenderer>(near, Material::Lit());
    std::vector<SceneObject*> joints;
    while (joints.size() < 6)
        joints.push_back(&figure.AddChild("Joint"));
    renderer.SetJoints(joints);
    renderer.SetFarMesh(far, 30);
    figure.SetPosition(position);
}

} // namespace

Bounds BuildSampleVillage() {
    std::mt19937 random(7);
    // Steps of a thousandth from -reach to reach, both ends included.
    const auto within = [&](float reach) { return (float(random() % 2001) / 1000 - 1) * reach; };
    const auto somewhere = [&](float reach, float clearing) {
        vec3 place;
        // Draws again until the place is outside the clearing around the origin.
        while (glm::length(place) < clearing)
            place = {within(reach), 0, within(reach)};
        return place;
    };

    SceneObject& root = SceneObject::Create("Village");
    const MaterialPtr material = Material::Lit();
    material->SetVector("_DeadZoneParams", {0, 0, 0, 90});
    const MeshPtr tile = GroundTile(32), tree = Tree(), house = House();
    for (float x = -kHalfSide; x < kHalfSide; x += 32)
        for (float z = -kHalfSide; z < kHalfSide; z += 32)
            Put(root, {x, 0, z}, 0, tile, material).castsShadows = false;
    for (int i = 0; i < 1600; ++i) {
        // Keeps scenery 5 inside the edge and 9 away from the centre, where the camera and the
        // first figure stand.
        const vec3 place = somewhere(kHalfSide - 5, 9);
        // Every twelfth place gets a house, unless it is within 14 of the centre; then a tree
        // stands there.
        Put(root, place, within(180), i % 12 == 0 && glm::length(place) > 14 ? house : tree, material);
    }
    MergeStaticMeshes(root);

    // 60 boxes for a near figure, 6 for a far one.
    const MeshPtr near = Figure(10), far = Figure(1);
    for (int i = 0; i < 50; ++i)
        AddFigure(i == 0 ? vec3(0) : somewhere(60, 3), near, far);
    // The height of 6 covers the treetops at 5.6.
    return {{-kHalfSide, 0, -kHalfSide}, {kHalfSide, 6, kHalfSide}};
}

Camera& AddVillageCamera() {
    Camera& camera = SceneObject::Create("Camera3D").Add<Camera>();
    camera.Object().Place({0.8f, 2.6f, -4}, FromEuler(12, 0, 0));
    camera.farClip = 150;
    return camera;
}

} // namespace qv
