/*
 * Prepares a battle in two steps: it sets which layers collide, then registers MakeFactory, which
 * collects the tables of avatars, weapons, bullets and interactors when the factory is made. The
 * drop aircraft stands apart from the factory as a template of its own. Its probe depends on
 * SetUpLayers, which pairs the aircraft layer with the jump zone alone.
 */
#include "content/battle/BattleAssets.h"

#include "content/battle/FactoryTables.h"
#include "content/battle/Parts.h"
#include "content/models/AircraftModel.h"
#include "content/models/Emoji.h"
#include "content/models/ModelMesh.h"
#include "gameplay/Layers.h"
#include "gameplay/battle/Factory.h"
#include "gameplay/rules/Aircraft.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Assets.h"
#include "rendering/effects/MotionEffects.h"

namespace qv::content {
namespace {

constexpr float kAircraftSpeed = 28;

/// Has `layer` bump into, and trigger, the layers of `partners` and no others.
void CollideOnlyWith(int layer, LayerMask partners) {
    // Writes a yes or a no for each of the 32 layers, so whatever was set for this layer before is
    // replaced.
    for (int other = 0; other < 32; ++other)
        Physics::SetLayersCollide(layer, other, (partners & LayerBit(other)) != 0);
}

void SetUpLayers() {
    using namespace Layers;
    // An empty mask turns off all pairs: the zones bump into nothing and trigger nothing, and are
    // there for the rays of weapons to hit.
    CollideOnlyWith(kHeadZone, 0);
    CollideOnlyWith(kBodyZone, 0);
    // A player's own round passes through the player who fired it, while a foreign round can meet
    // any avatar.
    CollideOnlyWith(kOwnBullet, kScenery | LayerBit(kForeignAvatar));
    CollideOnlyWith(kForeignBullet, kScenery | kAvatars);
    CollideOnlyWith(kAircraft, LayerBit(kJumpZone));
    // The server has the last word on where they are, so they must not hold each other up.
    Physics::SetLayersCollide(kForeignAvatar, kForeignAvatar, false);
}

std::shared_ptr<Factory> MakeFactory() {
    auto factory = std::make_shared<Factory>();
    AddAvatarTables(*factory);
    AddWeaponTables(*factory);
    AddBulletTable(*factory);
    AddInteractorTable(*factory);
    factory->m_audioButton = GetSound(SoundId::Button);
    for (const std::string_view tag : EmojiTags())
        factory->m_emoji.push_back({std::string(tag), EmojiSprite(tag), true});
    return factory;
}

void AddWingLights(SceneObject& aircraft) {
    auto& blink = aircraft.Add<Utils::AnimationHide>();
    blink.m_fTime = 0.5f;
    // The lights are a child because the blinking hides its content; hiding the aircraft's root
    // would take the whole aircraft with it.
    blink.m_content = aircraft.AddChild("Wing lights");
    MeshRenderer& lights = ShowModel(*blink.m_content, "Wing lights",
                                     [](Model& m) { m.Sphere({17.1f, 4.2f, 2}, 0.4f, 0xFF3B30, 6).Mirror(); });
    lights.SetMaterial(Material::Unlit());
    lights.castsShadows = false;
}

void BuildDropAircraft(SceneObject& root) {
    const AircraftRig rig = BuildAircraft(root);
    auto& aircraft = root.Add<Aircraft>();
    aircraft.m_playerPos = rig.seat;
    aircraft.m_engines = rig.propellers;
    aircraft.m_speed = kAircraftSpeed;
    AddWingLights(root);

    root.Add<RigidBody>().SetKinematic(true);
    // A layer belongs to an object, so the probe is a child and the aircraft's root keeps its own
    // layer.
    SceneObject& probe = root.AddChild("ZoneProbe");
    probe.SetLayer(Layers::kAircraft);
    probe.Add<SphereCollider>(1.0f);
    parts::AddOpeningSound(root, SoundId::Aircraft, 220, 0.8f).repeat = true;
}

} // namespace

void RegisterBattleAssets() {
    SetUpLayers();
    Assets::Register<Factory>(Factory::kAssetName, MakeFactory);
}

Template<Aircraft> AircraftTemplate() {
    return {"Aircraft", BuildDropAircraft};
}

} // namespace qv::content
