/*
 * Fills scene objects with scenery that moves, breaks or burns, by adding models, colliders and
 * components to the object passed in. The breakable kinds share MakeDestructible, then adjust the
 * component it returns. AirDropTemplate instead returns a template that builds a small tree of
 * named children, which the clip from AirDropGraph animates by those names.
 */
#include "content/levels/kit/LiveProps.h"

#include "content/battle/Effects.h"
#include "content/levels/kit/Landmarks.h"
#include "content/levels/kit/Nature.h"
#include "content/models/ModelMesh.h"
#include "content/models/Palette.h"
#include "gameplay/Layers.h"
#include "gameplay/world/Areas.h"
#include "gameplay/world/DestructibleEnv.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "rendering/effects/MotionEffects.h"

namespace qv::content::props {
namespace {

using namespace palette;

constexpr float kSmallThingDistance = 60;

// Adds what the breakable props have in common and returns the component, so that the caller can
// set its effect or speed. The sphere is a trigger: it notices a touch but blocks nothing. A prop
// that should also block needs a collider of its own, which the sapling, bin and water tower add.
DestructibleEnv& MakeDestructible(SceneObject& object, MoveMode mode, float mass, vec3 touchCentre, float touchRadius) {
    object.SetLayer(Layers::kProps);
    object.Add<RigidBody>(RigidBody::Properties{.mass = mass});
    object.Add<SphereCollider>(touchRadius, touchCentre).SetTrigger(true);
    auto& env = object.Add<DestructibleEnv>();
    env.m_eMoveMode = mode;
    env.m_bRest = true;
    return env;
}

void HenModel(Model& hen) {
    hen.Taper({0, 0.4f, 0}, {0.3f, 0.36f, 0.36f}, {1.3f, 1.7f}, kSnow, {0, -0.04f});
    hen.Box({0, 0.7f, 0.22f}, {0.2f, 0.3f, 0.2f}, kSnow).Box({0, 0.89f, 0.22f}, {0.05f, 0.1f, 0.16f}, kRed);
    hen.Cone({0, 0.72f, 0.32f}, {0, 0.7f, 0.46f}, 0.06f, kOrange, 3);
    hen.Cone({0, 0.5f, -0.25f}, {0, 0.8f, -0.48f}, 0.15f, kBone, 3);
    hen.Cone({0.08f, 0, 0}, {0.08f, 0.4f, 0}, 0.05f, kOrange, 3).Mirror();
}

constexpr float kTankHeight = 7.5f;

/// About the middle of its tank.
void WaterTowerModel(Model& tower) {
    // The origin is the middle of the tank, so the legs end at y = -kTankHeight. MakeWaterTower
    // lifts the object by the same amount to bring their feet to the ground.
    tower.Cylinder({0, -1.3f, 0}, {0, 1.3f, 0}, 1.9f, kTeal).Cone({0, 1.3f, 0}, {0, 2.4f, 0}, 2.15f, kRed);
    tower.Beam({0.55f, -kTankHeight, 0.55f}, {1.1f, -1.3f, 1.1f}, 0.22f, kLeather).Around(4);
    tower.Beam({0.6f, -kTankHeight + 0.6f, 0.6f}, {-1.05f, -2, 1.05f}, 0.13f, kWood).Around(4);
}

std::shared_ptr<const AnimationGraph> AirDropGraph() {
    // Key times are fractions of the clip. The load lands at 0.96, or 11.52 of the 12 seconds, and
    // the canopy shrinks away in the 0.48 that remain. Hold keeps the last pose, so the crate
    // stays down.
    auto fall = std::make_shared<AnimationClip>(kAirDropTime, AnimationClip::Hold);
    // "Load" here and "Canopy" below must match the child names in AirDropTemplate.
    fall->Move("Load", {{0, {0, 80, 0}}, {0.5f, {2, 36, 1}}, {0.96f, {}}});
    fall->Rotate("Load", {{0, {0, 0, 8}}, {0.3f, {0, 30, -7}}, {0.65f, {0, 60, 5}}, {0.96f, {0, 90, 0}}});
    // Stops just short of zero, because a scale of zero has no inverse.
    fall->Scale("Canopy", {{0.96f, vec3(1)}, {1, vec3(0.001f)}});
    return std::make_shared<AnimationGraph>(AnimationGraph{{{{{.name = "airdrop", .clip = fall}}}}});
}

} // namespace

void MakeHen(SceneObject& object) {
    ShowModel(object, "Hen", HenModel).maxDistance = kSmallThingDistance;
    DestructibleEnv& hen = MakeDestructible(object, MoveMode::RANDOM_WALK, 1, {0, 0.4f, 0}, 0.3f);
    // Get finds the body that MakeDestructible added, so this must follow that call. A kinematic
    // body is not pushed about by forces or gravity, which leaves the hen's movement to code.
    object.Get<RigidBody>()->SetKinematic(true);
    hen.m_fSpeed = 0.09f;
    hen.m_fMoveDist = 2.5f;
    hen.m_deathEffect = EffectTemplate(Effect::Dust);
}

void MakeSapling(SceneObject& object) {
    // Takes just the near model of a Poplar, at half size: its crown then ends at 9.9 / 2 = 4.95.
    ShowModel(object, "Sapling", [](Model& tree) { tree.Add(Poplar(kLime).body, {}, {}, vec3(0.5f)); });
    object.Add<BoxCollider>(vec3(0.3f, 4, 0.3f), vec3(0, 2, 0));
    // A touch would break it before it could fall, so only its crown feels one.
    MakeDestructible(object, MoveMode::TREE, 15, {0, 4, 0}, 0.3f).m_deathEffect = EffectTemplate(Effect::Splinters);
}

void MakeBin(SceneObject& object) {
    ShowModel(object, "Bin", [](Model& bin) {
        bin.Cone({}, {0, 0.95f, 0}, 0.34f, kGreen, 6, 0.42f).Cone({0, 0.95f, 0}, {0, 1.1f, 0}, 0.46f, kForest, 6, 0.2f);
    }).maxDistance = kSmallThingDistance;
    object.Add<BoxCollider>(vec3(0.7f, 1.1f, 0.7f), vec3(0, 0.55f, 0));
    // The touch radius of 0.8 reaches well past the box, whose sides are 0.35 from the middle, so
    // a touch registers before the box stops whoever comes near.
    MakeDestructible(object, MoveMode::TRASH, 4, {0, 0.55f, 0}, 0.8f);
}

void MakePumpkin(SceneObject& object) {
    ShowModel(object, "Pumpkin", [](Model& pumpkin) {
        pumpkin.Ellipsoid({0, 0.3f, 0}, {0.5f, 0.36f, 0.5f}, kOrange, 6)
            .Cone({0, 0.6f, 0}, {0, 0.85f, 0}, 0.1f, kGreen, 3);
    }).maxDistance = kSmallThingDistance;
    MakeDestructible(object, MoveMode::NONE, 3, {0, 0.3f, 0}, 0.5f).m_deathEffect = EffectTemplate(Effect::Splinters);
    // Without this the pumpkin would fall through the ground, as its sole collider is a trigger.
    object.Get<RigidBody>()->SetKinematic(true);
}

void MakeWaterTower(SceneObject& object) {
    // The caller places the object on the ground, and this raises it to the middle of the tank. It
    // adds to the current position, so a second call on the same object would lift it again.
    object.SetPosition(object.Position() + kUp * kTankHeight);
    ShowModel(object, "Water tower", WaterTowerModel);
    object.Add<BoxCollider>(vec3(3.3f, 2.6f, 3.3f));
    // Covers the legs with one box from the middle of the tank down to the ground, y = 0 to -7.5.
    object.Add<BoxCollider>(vec3(1.3f, kTankHeight, 1.3f), vec3(0, -kTankHeight / 2, 0));
    MakeDestructible(object, MoveMode::WATER_TOWER, 20, {}, 1).m_deathEffect = EffectTemplate(Effect::Rubble);
}

void MakeCampfire(SceneObject& object) {
    ShowModel(object, "Campfire", [](Model& fire) {
        fire.Taper({0, 0.1f, 0.9f}, {0.55f, 0.35f, 0.4f}, vec2(0.6f), kSteel).Open(-kUp).Around(7);
        fire.Beam({0, 0, 0.6f}, {0, 0.55f, 0}, 0.16f, kLeather).Around(3);
    }).maxDistance = kSmallThingDistance;
    AddFire(object.AddChild("Flames", {0, 0.3f, 0}), 0.6f);
}

void MakeSails(SceneObject& object) {
    // The rotation sits on a child, so the object itself keeps the pose it was given.
    SceneObject& sails = object.AddChild("Sails");
    ShowModel(sails, "Windmill sails", [](Model& model) { model.Add(WindmillSails()); });
    sails.Add<Utils::ConstRotation>(0, 0, 24);
}

void MakeBeacon(SceneObject& object) {
    // Unlit, so the lamp keeps its full colour whatever light falls on it.
    ShowModel(object, "Beacon", [](Model& light) {
        light.Sphere({}, 0.8f, 0xFF3B30, 6);
    }).SetMaterial(Material::Unlit());
    object.Add<EnamyRadarView>();
}

Template<> AirDropTemplate() {
    return {"Air drop", [](SceneObject& root) {
                // It comes down beside the point, where the server lays out what it holds.
                SceneObject& load = root.AddChild("Load", {0, 0, 2.6f});
                ShowModel(load, "Air drop", [](Model& crate) {
                    crate.Box({0, 0.8f, 0}, {2, 1.6f, 2}, kRed).Box({0, 1.5f, 0}, {2.15f, 0.5f, 2.15f}, kBlue);
                    crate.Box({0, 0.9f, 0}, {0.3f, 1.8f, 2.2f}, kYellow).Around(4);
                });
                // As a child of the load the canopy comes down with it, yet can shrink alone. Its
                // origin is near the crate's lid, so it collapses towards the crate.
                ShowModel(load.AddChild("Canopy", {0, 1.7f, 0}), "Air drop canopy", [](Model& canopy) {
                    canopy.Dome({0, 5, 0}, {4, 2.6f, 4}, kOrange, 10);
                    canopy.Beam({0.9f, 0, 0.9f}, {2.6f, 5, 2.6f}, 0.06f, kSnow).Around(4);
                });
                // Hangs from the load and not from the canopy, so the smoke source does not shrink
                // with it.
                AddSmoke(load.AddChild("Flare", {0, 1.8f, 0}), 0.5f, kRed);
                root.Add<Animator>().SetGraph(AirDropGraph());
            }};
}

} // namespace qv::content::props
