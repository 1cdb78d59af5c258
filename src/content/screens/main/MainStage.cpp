/*
 * Builds the 3D camp behind the main screen out of primitive shapes and returns handles to its
 * root, turntable, stand and camera. Each BuildCamp function fills one Model in its own
 * coordinates, with y = 0 as the ground; AddCampScenery turns these models into scene objects and
 * lowers them so that the pedestal's top lands at height 0. BuildMainStage adds the scenery, then
 * light, sky and fog, then the turntable and the camera. Scattered details come from generators
 * with fixed seeds, so the camp looks the same each time, but the order of the random draws is
 * part of the layout.
 */
#include "content/screens/main/MainStage.h"

#include "content/lighting/SceneLighting.h"
#include "content/models/AircraftModel.h"
#include "content/models/ModelMesh.h"
#include "content/models/Palette.h"
#include "content/screens/common/Backdrops.h"
#include "platform/core/Random.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Lighting.h"

namespace qv::content {
namespace {

using namespace palette;

/// The pedestal's top is at height 0.
constexpr float kGroundLevel = -0.22f;

// Built upwards from 0 to 0.22, which is why the ground lies at -0.22. The layers overlap
// slightly: the silver disc starts at 0.2, inside the navy one that ends at 0.215, so no two tops
// share a height.
void BuildPedestal(Model& m) {
    constexpr int kSides = 16;
    m.Cone({0, 0, 0}, {0, 0.1f, 0}, 1.22f, kIron, kSides, 1.16f);
    m.Cylinder({0, 0.1f, 0}, {0, 0.16f, 0}, 1.08f, kOrange, kSides);
    m.Cone({0, 0.16f, 0}, {0, 0.215f, 0}, 1.1f, kNavy, kSides, 1.04f);
    m.Cylinder({0, 0.2f, 0}, {0, 0.22f, 0}, 0.88f, kSilver, kSides);
    m.Box({0.96f, 0.22f, 0}, {0.07f, 0.012f, 0.16f}, kYellow).Around(8);
}

// Stands on y = 0 and is 0.9 high. Posts, rails and braces end at depths of 0.46, 0.455 and 0.45,
// each in front of the core's face at 0.43, so that no surfaces coincide and flicker.
void BuildCampCrate(Model& m, Tint color) {
    m.Box({0, 0.45f, 0}, {0.86f, 0.86f, 0.86f}, color);
    m.Box({0.41f, 0.45f, 0.41f}, {0.1f, 0.9f, 0.1f}, color.Shaded(0.72f)).Around(4);
    m.Box({0, 0.05f, 0.41f}, {0.74f, 0.1f, 0.09f}, color.Shaded(0.72f)).Repeat(2, {0, 0.8f, 0}).Around(4);
    m.Beam({-0.36f, 0.1f, 0.41f}, {0.36f, 0.8f, 0.41f}, 0.08f, color.Shaded(0.82f)).Around(4);
}

void BuildCampBarrel(Model& m, Tint color) {
    m.Cylinder({0, 0, 0}, {0, 0.95f, 0}, 0.33f, color, 10);
    m.Cylinder({0, 0.22f, 0}, {0, 0.28f, 0}, 0.35f, color.Shaded(0.7f), 10).Repeat(2, {0, 0.44f, 0});
}

void BuildCampSandbags(Model& m) {
    // Layers of 4, 3 and 2 bags. Each starts half a bag further in, at -0.9, -0.6 and -0.3, which
    // keeps it centred, and rises by 0.21, less than a bag's height of 0.23, so the layers sink
    // into each other.
    for (int layer = 0; layer < 3; ++layer) {
        const vec3 first{-0.9f + 0.3f * float(layer), 0.11f + 0.21f * float(layer), 0};
        m.Bevel(first, {0.6f, 0.23f, 0.38f}, 0.07f, layer % 2 ? kKhaki : kSand).Repeat(4 - layer, {0.6f, 0, 0});
    }
}

void BuildCampTent(Model& m) {
    m.Box({0, 0.6f, 0}, {3.6f, 1.2f, 4}, kOlive);
    m.Roof({0, 1.95f, 0}, {4, 1.5f, 4.3f}, kOlive.Shaded(1.2f));
    // The doorway is on the -z side, towards the camera, and at -2.16 it sits just in front of the
    // roof's end at -2.15.
    m.Taper({0, 0.95f, -2.16f}, {1.4f, 1.9f, 0.04f}, {0.25f, 1}, kForest.Shaded(0.6f));
    m.Beam({2, 1.2f, -2.1f}, {2.8f, 0, -2.5f}, 0.03f, kBone).Mirror();
}

void BuildCampTower(Model& m) {
    m.Beam({1.2f, 0, 1.2f}, {0.85f, 5.6f, 0.85f}, 0.16f, kLeather).Around(4);
    m.Beam({-1.15f, 0.4f, 1.15f}, {0.98f, 3.3f, 0.98f}, 0.09f, kWood).Mirror().Around(4);
    m.Box({0, 3.6f, 0}, {2.5f, 0.16f, 2.5f}, kLeather);
    m.Box({0, 4.05f, 1.15f}, {2.4f, 0.75f, 0.08f}, kWood).Around(4);
    m.Taper({0, 6, 0}, {2.9f, 0.9f, 2.9f}, {0.05f, 0.05f}, kRed);
}

void BuildCampFlag(Model& m) {
    m.Cylinder({0, 0, 0}, {0, 3.6f, 0}, 0.04f, kSilver, 6).Sphere({0, 3.64f, 0}, 0.08f, kGold, 6);
    m.Box({0.34f, 3.15f, 0}, {0.62f, 0.7f, 0.02f}, kOrange).Turn(0, 14, 0);
    m.Box({0.92f, 3.12f, 0}, {0.6f, 0.7f, 0.02f}, kOrange).Turn(0, -16, -4);
}

void AddCampPine(Model& m, vec3 foot, float height, Tint color) {
    m.Cylinder(foot, foot + kUp * height * 0.25f, height * 0.035f, kLeather, 5).Open(-kUp);
    for (const float tier : {0.0f, 1.0f, 2.0f}) {
        // Three cones, each 0.4 of the height, start at 0.18, 0.40 and 0.62 of it, so they overlap
        // and the last tip ends at 1.02. The trunk reaches 0.25, inside the lowest cone.
        const vec3 base = foot + kUp * height * (0.18f + tier * 0.22f);
        m.Cone(base, base + kUp * height * 0.4f, height * (0.24f - tier * 0.055f), color.Shaded(1 + tier * 0.08f), 7);
    }
}

void BuildCampProps(Model& m) {
    const Model crate([](Model& part) { BuildCampCrate(part, kWood); });
    const Model supplies([](Model& part) { BuildCampCrate(part, kRed); });
    m.Add(crate, {-2.5f, 0, 3.2f}, {0, 18, 0}).Add(crate, {-3.5f, 0, 3}, {0, -8, 0});
    // The first of these stands on the two crates above: its foot is at 0.9, the height of a
    // full-sized crate.
    m.Add(crate, {-3, 0.9f, 3.15f}, {0, 38, 0}, vec3(0.8f)).Add(supplies, {4.2f, 0, 4.4f}, {0, 30, 0}, vec3(1.2f));
    m.Add(Model([](Model& part) { BuildCampBarrel(part, kBlue); }), {2.3f, 0, 3.6f}).Repeat(2, {0.62f, 0, 0.5f});
    m.Add(Model([](Model& part) { BuildCampBarrel(part, kYellow); }), {-5.4f, 0, 4.6f});
    m.Add(Model(BuildCampSandbags), {3.3f, 0, 1.7f}, {0, 24, 0})
        .Add(Model(BuildCampSandbags), {-4.3f, 0, 1.4f}, {0, -30, 0});
    m.Add(Model(BuildCampTent), {-6.4f, 0, 12}, {0, -32, 0}).Add(Model(BuildCampTent), {-12, 0, 12.5f}, {0, -24, 0});
    m.Add(Model(BuildCampTower), {-5.6f, 0, 25}, {0, 20, 0}, vec3(0.9f)).Add(Model(BuildCampFlag), {4.4f, 0, 9});
    // The middle number is the tree's height, not a position; the foot is put at y = 0.
    for (const vec3& pine :
         {vec3(9.5f, 6, 11), vec3(12, 7.5f, 14), vec3(13.5f, 6, 22), vec3(-11, 7, 19), vec3(-15, 8, 18)})
        AddCampPine(m, {pine.x, 0, pine.z}, pine.y, kGreen.Shaded(0.85f));

    Random random(5);
    for (int i = 0; i < 46; ++i) {
        const vec3 spot{random.Range(-11.0f, 11.0f), 0, random.Range(0.0f, 17.0f)};
        // Keeps the space around the pedestal free. A skipped spot has drawn two numbers and a
        // kept one draws a third for its size, so changing this radius, or adding a draw, moves
        // everything scattered after it. The 46 are attempts, not a number of plants.
        if (glm::length(spot) < 5.6f)
            continue;
        if (i % 4 == 0)
            m.Dome(spot, vec3(0.4f, 0.26f, 0.32f) * random.Range(0.6f, 1.3f), kSteel, 5);
        else
            m.Dome(spot, vec3(0.42f, 0.36f, 0.42f) * random.Range(0.4f, 1.2f), kGreen, 6);
    }
}

void BuildCampGround(Model& m) {
    constexpr float kCell = 4;
    Random random(3);
    const auto corner = [](int x, int z) { return vec3(float(x) * kCell, 0, float(z) * kCell); };
    const auto grass = [&] { return Color::Hex(0x86BC54).Shaded(random.Range(0.96f, 1.04f)); };
    // The grid covers x from -28 to 28 and z from -8 to 28. Each cell is two triangles with a
    // shade of their own, and both list their corners in the same turning direction; reversing one
    // would make it face down.
    for (int x = -7; x < 7; ++x) {
        for (int z = -2; z < 7; ++z) {
            m.Face({corner(x, z), corner(x, z + 1), corner(x + 1, z + 1)}, grass());
            m.Face({corner(x, z), corner(x + 1, z + 1), corner(x + 1, z)}, grass());
        }
    }
    // The flat pieces lie at slightly different heights so that they do not flicker where they
    // overlap. This wide sheet starts at z = 20, under the end of the grid, and is 0.03 lower; the
    // path, the two discs and the strip rise from 0.005 to 0.03.
    m.Panel({0, -0.03f, 75}, {260, 110}, 0x86BC54).Turn(-90, 0, 0);
    m.Disc({0, 0.01f, 0.8f}, 5.2f, 0xCDB47C, 11).Turn(-90, 10, 0);
    m.Disc({0, 0.02f, 0.3f}, 3.3f, 0xDBC48E, 9).Turn(-90, 0, 0);
    m.Panel({0.8f, 0.005f, 19}, {2.4f, 30}, 0xCDB47C).Turn(-90, 5, 0);
    m.Panel({0, 0.03f, 44}, {200, 20}, 0x8D929C).Turn(-90, 0, 0);
}

void BuildCampDistance(Model& m) {
    Random random(8);
    for (int i = 0; i < 44; ++i) {
        const vec3 foot{-64 + 3.0f * float(i) + random.Range(-1.0f, 1.0f), 0, random.Range(60.0f, 68.0f)};
        m.Cone(foot, foot + kUp * random.Range(4.0f, 7.5f), 2, kGreen.Shaded(random.Range(0.65f, 0.9f)), 5).Open(-kUp);
    }
    for (int i = -4; i <= 4; ++i) {
        m.Dome({float(i) * 19 + 6, 0, 74}, {16, random.Range(4.0f, 8.0f), 7}, 0x5DA55A, 8);
        const vec3 foot{float(i) * 21 + random.Range(-5.0f, 5.0f), 0, random.Range(82.0f, 90.0f)};
        const float height = random.Range(11.0f, 18.0f);
        // The mountain stops at 72% of its height with 28% of its radius, exactly where the snow
        // cap goes on, so the slope runs straight through. At a height of 15 the snow starts at
        // 10.8 with a radius of 5.32.
        m.Cone(foot, foot + kUp * height * 0.72f, 19, 0x5670A8, 6, 19 * 0.28f).Open(-kUp);
        m.Cone(foot + kUp * height * 0.72f, foot + kUp * height, 19 * 0.28f, kSnow, 6).Open(-kUp);
    }
}

void BuildCampClouds(Model& m) {
    // The first three numbers are the cloud's position; the fourth is passed to AddCloud
    // separately.
    for (const vec4& cloud :
         {vec4(-24, 10.5f, 60, 11), vec4(-4, 9.5f, 58, 7), vec4(13, 10.5f, 64, 9), vec4(36, 10, 58, 9)})
        AddCloud(m, vec3(cloud), cloud.w);
}

void AddCampScenery(SceneObject& root) {
    // Everything in the camp hangs from this lowered object, so the builders can treat 0 as the
    // ground while the stage's own origin stays on top of the pedestal.
    SceneObject& ground = root.AddChild("Camp", kUp * kGroundLevel);
    ShowModel(ground.AddChild("Ground"), "CampGround", BuildCampGround).castsShadows = false;
    ShowModel(ground.AddChild("Pedestal"), "CampPedestal", BuildPedestal);
    ShowModel(ground.AddChild("Props"), "CampProps", BuildCampProps);

    SceneObject& distance = ground.AddChild("Distance");
    ShowModel(distance.AddChild("Hills"), "CampHills", BuildCampDistance);
    ShowModel(distance.AddChild("Clouds"), "CampClouds", BuildCampClouds).SetMaterial(Material::Unlit());
    SceneObject& aircraft = distance.AddChild("Aircraft", {12.5f, 1.2f, 47});
    aircraft.SetLocalEuler({0, 228, 0});
    aircraft.SetLocalScale(vec3(0.5f));
    BuildAircraft(aircraft);
    // Has to follow the last addition to the distance, because it changes just the renderers that
    // exist by now, the aircraft's included.
    for (Renderer* renderer : distance.GetAllInChildren<Renderer>())
        renderer->castsShadows = renderer->receivesShadows = false;
}

/// The rig sits at the character's head and is scaled so that ten of its units make a close-up.
Camera& AddStageCamera(SceneObject& root) {
    SceneObject& rig = root.AddChild("CameraRig", {0, 1.7f, 0});
    rig.SetLocalEuler({4, 0, 0});
    rig.SetLocalScale(vec3(0.27f));
    Camera& camera = AddScreenCamera(rig, 36);
    // At the rig's scale this is 21 * 0.27, about 5.7 units, back from the head and 2.9 * 0.27,
    // about 0.8, below it, before the rig's tilt of 4 degrees.
    camera.Object().SetLocalPosition({0, -2.9f, -21});
    // The furthest mountains stand at up to 90 along z; a much shorter range would cut them off.
    camera.farClip = 130;
    return camera;
}

} // namespace

MainStage BuildMainStage() {
    SceneObject& root = SceneObject::Create("Stage");
    AddCampScenery(root);
    AddGarageLighting({{-18, kGroundLevel, -8}, {18, 8, 26}}, {44, 46, 0});
    // So little of the sky is in view that it has to turn blue close to the horizon.
    Environment& environment = Environment::Current();
    environment.skyZenith = Color::Hex(0x1F7CF0);
    // Fog and horizon share one colour, so distant scenery fades into the sky without an edge.
    environment.skyHorizon = environment.fogColor = Color::Hex(0xB9E0F8);
    environment.fogEnd = 150;

    SceneObject& turntable = root.AddChild("Turntable");
    SceneObject& stand = turntable.AddChild("Stand");
    // A half turn towards the camera plus 12 degrees. It is set on the stand so that the turntable
    // itself starts at zero.
    stand.SetLocalEuler({0, 192, 0});
    return {root, turntable, stand, AddStageCamera(root)};
}

} // namespace qv::content
