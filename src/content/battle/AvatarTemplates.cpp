/*
 * Fills the factory's tables of avatars, vehicles, hats and parachutes with templates, whose
 * builders run only when something is instantiated. An avatar root carries the collision, shadows,
 * sounds and gameplay parts, while the visible body, with its hit zones, weapon slots and
 * footsteps, is a vehicle template of its own. The two meet in BuildVehicle, which looks for a
 * Player among the parents of its root.
 */
#include "content/battle/FactoryTables.h"
#include "content/battle/Parts.h"
#include "content/battle/WeaponHold.h"
#include "content/hud/labels/Labels.h"
#include "content/hud/minimap/GridMinimap.h"
#include "content/models/Parachutes.h"
#include "content/models/character/CharacterAnimations.h"
#include "content/models/character/CharacterRig.h"
#include "content/models/character/Hats.h"
#include "content/models/character/Outfits.h"
#include "framework/pool/ObjectInPool.h"
#include "gameplay/Layers.h"
#include "gameplay/avatars/ForeignPlayer.h"
#include "gameplay/avatars/Player.h"
#include "gameplay/avatars/TankView.h"
#include "gameplay/battle/Factory.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/RigidBody.h"
#include "rendering/shadows/GlobalShadows.h"

#include <fmt/format.h>

namespace qv::content {

using namespace parts;

namespace {

constexpr float kAvatarRadius = 0.4f;
constexpr float kAvatarHeight = 1.9f;
// This is 0.45 above the avatar's height of 1.9, so the label floats clear of the head.
constexpr float kLabelHeight = 2.35f;
// Shots look for the head and body zones, not for the layer of the avatar's root. A foreign avatar
// adds the local avatar's layer to this mask.
constexpr LayerMask kShootable = Layers::kScenery | LayerBit(Layers::kHeadZone) | LayerBit(Layers::kBodyZone);

// clang-format off
void BuildFootDust(SceneObject& root) {
    root.Add<ObjectInPool>();
    AddEmitter(root, {.duration = 0.1f, .bursts = {{2}}, .shape = EmissionShape::RingOut, .radius = 0.08f,
                      .lifetime = {0.3f, 0.45f}, .speed = 0.5f, .size = {0.1f, 0.15f}, .growth = 2, .color = kDustColor,
                      .gravity = -1.5f, .mesh = PuffMesh()}).maxDistance = 20;
}
// clang-format on

void AddHitZone(const CharacterRig::HitZone& zone, int layer) {
    zone.object->SetLayer(layer);
    zone.object->Add<BoxCollider>(zone.size);
}

WeaponSlot& AddSlot(SceneObject& mount, ESlotType type) {
    auto& slot = mount.Add<WeaponSlot>();
    slot.m_type = type;
    slot.m_visual = true;
    return slot;
}

// Serves the rig's default hat and mask as well as the hats of the factory's table, so both kinds
// carry the same component and flags.
HatView& MarkHeadPiece(SceneObject& object, bool isHat, bool isMask) {
    auto& piece = object.Add<HatView>();
    piece.m_isHat = isHat;
    piece.m_isMask = isMask;
    return piece;
}

void AddFootsteps(const CharacterRig& rig, const Template<>& dust) {
    auto& steps = rig.body->Add<RoboAnimationEffects>();
    steps.m_legLandingEffectPref = dust;
    steps.m_Leg_L = rig.leftFoot;
    steps.m_Leg_R = rig.rightFoot;
    // Events with other names are passed over. The handler holds a reference to the component and
    // is registered under its address, so it is valid only while that component lives.
    rig.animator->onEvent.Add(&steps, [&steps](const std::string& event) {
        if (event == kLeftStepEvent)
            steps.Walk_OnLegLandingL();
        else if (event == kRightStepEvent)
            steps.Walk_OnLegLandingR();
    });
}

void BuildVehicle(SceneObject& root, int vehicleId, const Template<>& footDust) {
    const CharacterRig rig = BuildCharacter(root, vehicleId);
    auto& view = root.Add<TankView>();
    view.m_body = rig.body;
    view.m_bodyRenderer = rig.renderer;
    view.m_animator = rig.animator;
    view.m_aimBones = {rig.aimBone};
    view.m_bodyView = {rig.body};
    view.m_defaultHats = {MarkHeadPiece(*rig.defaultHat, true, false), MarkHeadPiece(*rig.defaultMask, false, true)};
    view.m_activeWeapon = AddSlot(*rig.hand, ESlotType::AUTO1);
    // The index of a mount is also its slot type: mount 0 becomes ESlotType(0), mount 1
    // ESlotType(1). The order of the rig's mounts must therefore follow the enum.
    for (std::size_t slot = 0; slot < rig.mounts.size(); ++slot)
        view.m_weaponSlots.emplace_back(AddSlot(*rig.mounts[slot], ESlotType(slot)));

    AddHitZone(rig.headZone, Layers::kHeadZone);
    AddHitZone(rig.bodyZone, Layers::kBodyZone);
    AddFootsteps(rig, footDust);
    // The search goes upwards, so the root must already hang below its player when the template is
    // built; without a Player above it, the vehicle gets no WeaponHold.
    if (auto* player = root.GetInParents<LevelObjects::Player>())
        root.Add<WeaponHold>(*player, rig, vehicleId);
}

template <class View>
View& AddAvatar(SceneObject& root, int layer) {
    root.SetLayer(layer);
    root.Add<CharacterController>(kAvatarRadius, kAvatarHeight);
    // A kinematic body is moved by code and is not pushed about by forces or collisions.
    root.Add<RigidBody>().SetKinematic(true);
    // Its model and weapons share their materials with every other avatar's.
    root.Add<GlobalShadowReceiver>().m_ownMaterials = true;
    auto& view = root.Add<View>();
    view.m_parachute = root.AddChild("Parachute");
    // Switched off before its parts are added, so that nothing in it starts until the parachute is
    // opened.
    view.m_parachute->SetActive(false);
    BuildParachute(*view.m_parachute);
    return view;
}

void BuildLocalAvatar(SceneObject& root) {
    root.SetTag("Player");
    auto& player = AddAvatar<LevelObjects::Player>(root, Layers::kLocalAvatar);
    player.m_weaponsRayMode = kShootable;
    // The complement leaves every layer but these two for the camera to draw.
    player.m_cameraCullMode = ~(LayerBit(Layers::kHiddenBody) | LayerBit(Layers::kRadar));
    player.m_moveSounds = AddSoundTakes(root, SoundId::Step, 0, 0.3f);
    player.m_painSounds = AddSoundTakes(root, SoundId::Pain, 0, 0.8f);
    player.m_jumpSounds = AddSoundTakes(root, SoundId::Jump, 0, 0.5f);
    player.m_reloadSounds = AddSoundTakes(root, SoundId::Reload, 0, 0.6f);
    AddAvatarMarkers(root);
}

void BuildForeignAvatar(SceneObject& root) {
    auto& avatar = AddAvatar<ForeignPlayer>(root, Layers::kForeignAvatar);
    avatar.m_weaponsRayMode = kShootable | LayerBit(Layers::kLocalAvatar);
    avatar.m_moveSounds = AddSoundTakes(root, SoundId::Step, 25, 0.7f);
    avatar.m_lableAnchore = root.AddChild("LabelAnchor", kUp * kLabelHeight);
    avatar.m_lablePref = AvatarLabelTemplate();
    AddAvatarMarkers(root);
}

} // namespace

void AddAvatarTables(Factory& factory) {
    factory.m_arObjects = {{Factory::kLocalAvatar, {Factory::kLocalAvatar, BuildLocalAvatar}},
                           {Factory::kForeignAvatar, {Factory::kForeignAvatar, BuildForeignAvatar}}};

    const Template<> footDust("FootDust", BuildFootDust);
    // The vehicles are appended from 0 upwards, so an id is also the index in m_tanks; a gap or an
    // earlier entry would shift the rest. The builder copies the id and the dust template because
    // it runs after this function has returned, and all vehicles share that one template.
    for (int id = 0; id < kOutfitCount; ++id)
        factory.m_tanks.emplace_back(fmt::format("Vehicle {}", id),
                                     [=](SceneObject& root) { BuildVehicle(root, id, footDust); });

    for (const HatDesign& hat : HatDesigns()) {
        // The name is made now, but the builder keeps a reference to the design, so the list
        // behind HatDesigns must live as long as the factory does.
        EntryFor(factory.m_hats, hat.id) = {fmt::format("Hat {}", hat.id), [&hat](SceneObject& root) {
                                                MarkHeadPiece(root, hat.IsHat(), hat.IsMask());
                                                BuildHat(root, hat);
                                            }};
    }
    // Deferred, so that filling the table draws no textures.
    for (const int id : ParachuteIds())
        EntryFor(factory.m_parachuteTextures, id) = Sprite::Deferred([id] { return ParachuteTexture(id); });
}

} // namespace qv::content
