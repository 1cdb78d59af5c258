/*
 * Fills the factory's weapon table and sets the view of a weapon lying in the level and the
 * effects of hits on body and head. For each WeaponDesign, AddWeaponTables first makes the
 * templates of the model, the fire effect and the targeting, then a controller template that
 * refers to them. BuildController and BuildWeaponModel run later, when those templates are built,
 * and take most choices from the row of the weapon's kind.
 */
#include "content/battle/FactoryTables.h"
#include "content/battle/FireEffects.h"
#include "content/battle/Parts.h"
#include "content/models/Icons.h"
#include "content/models/ModelMesh.h"
#include "content/models/Palette.h"
#include "content/models/weapons/WeaponKinds.h"
#include "gameplay/battle/Factory.h"
#include "gameplay/battle/LevelWeapon.h"
#include "gameplay/weapons/Targeting.h"
#include "gameplay/weapons/WeaponController.h"
#include "platform/physics/Collider.h"
#include "rendering/effects/MotionEffects.h"

#include <fmt/format.h>

namespace qv::content {
namespace {

using Core::Weapon::EWeaponAnimationType;
using Core::Weapon::EWeaponShootType;
using Core::Weapon::TargeringModule;

// Goes into m_animationTime, which for the other animations holds a duration.
constexpr float kBarrelSpin = 1100;
/// A thrown or launched round is back in sight when the weapon is ready again.
constexpr float kRoundAwayTime = 1.6f;
constexpr float kRecoilTime = 0.05f;
constexpr float kRecoilDistance = 0.03f;
constexpr float kSteadyAimTime = 1.2f;
constexpr float kPickUpReach = 2;

/// The templates that a weapon's controller refers to. They are made once, so that all copies share their prototypes.
struct WeaponParts {
    Template<WeaponView> model;
    Template<WeaponViewEffect> fireEffect;
    // Empty for a weapon that simply aims along its muzzle.
    Template<TargeringModule> targeting;
};

// The design's own motion comes first: a weapon that spins or vanishes gets no recoil, even if its
// kind has it. If nothing applies, the view keeps its default animation.
void SetFireAnimation(WeaponView& view, const WeaponDesign& design) {
    if (design.motion == WeaponMotion::Spin) {
        view.m_animType = EWeaponAnimationType::ROTATE;
        view.m_animationTime = kBarrelSpin;
    } else if (design.motion == WeaponMotion::Vanish) {
        view.m_animType = EWeaponAnimationType::HIDE;
        view.m_animationTime = kRoundAwayTime;
    } else if (KindRow(design.kind).recoils) {
        view.m_animType = EWeaponAnimationType::MOVE_BACK;
        view.m_animationTime = kRecoilTime;
        // Distance over time gives a speed: 0.03 in 0.05 is 0.6 a second.
        view.m_animationPower = kRecoilDistance / kRecoilTime;
    }
}

void BuildWeaponModel(SceneObject& root, const WeaponDesign& design) {
    // Comes first because the view needs the muzzle and the moving part that it returns.
    const WeaponRig rig = BuildWeapon(root, design);
    auto& view = root.Add<WeaponView>();
    view.m_bulletSpawnPoint = rig.muzzle;
    view.m_animationElement = rig.movingPart;
    // A dressing works on the whole avatar, not from the case on its belt.
    view.m_useBuletSpawnPointOffset = KindRow(design.kind).fromBody;
    // Only for a muzzle more than 0.2 away from the weapon's origin; a weapon without a real
    // barrel keeps the default angles.
    if (glm::length(design.muzzle) > 0.2f)
        view.m_spawnElerAngles = {0, 0, -18};
    SetFireAnimation(view, design);
}

Template<TargeringModule> TargetingFor(WeaponKind kind) {
    switch (KindRow(kind).aim) {
    case WeaponAim::SteadyAim:
        return {"Targeting",
                [](SceneObject& root) { root.Add<Core::Weapon::SniperTargeting>().m_delayTime = kSteadyAimTime; }};
    case WeaponAim::UnderFoot:
        return {"Targeting", [](SceneObject& root) { root.Add<Core::Weapon::MinePlaceTargeting>(); }};
    case WeaponAim::Muzzle: break;
    }
    // Reached for WeaponAim::Muzzle, which needs no targeting module.
    return {};
}

/// Whatever is not a ray: launched, thrown, put down, applied or worn.
void SetUpProjectile(WeaponController& weapon, const WeaponKindRow& row) {
    // A ray weapon never comes here and keeps the controller's own defaults for all of these.
    weapon.m_shootType = EWeaponShootType::BULLET;
    weapon.m_lockAttackToFirstBullet = row.windsUp;
    weapon.m_forwardFromCamera = row.fromCamera;
    weapon.m_oneShoot = row.oneShot;
    weapon.m_waitAnimationTime = row.lockTime;
    if (row.charges)
        weapon.m_shootDelayEffectPref = ChargeTemplate();
}

void BuildController(SceneObject& root, const WeaponDesign& design, const WeaponParts& templates) {
    auto& weapon = root.Add<WeaponController>();
    weapon.m_viewPref = templates.model;
    weapon.m_fireEffect = templates.fireEffect;
    weapon.m_targetingPref = templates.targeting;
    weapon.m_icon = WeaponIcon(design.id);
    // WeaponHold casts the controller's animation id back to a WeaponPose to tell guns from the
    // rest, so this has to stay the plain value of the enum.
    weapon.m_animationItemId = int(design.pose);

    auto pickUp = std::make_shared<SimpleAudioEvent>();
    pickUp->m_clips = GetSoundTakes(SoundId::PickUp);
    // Equal ends of the range, so the volume does not vary; only the take can.
    pickUp->m_volume = {0.5f, 0.5f};
    weapon.m_equippedSound = std::move(pickUp);
    weapon.m_equippedSoundSource = root.Add<SoundSource>();

    if (const WeaponKindRow& row = KindRow(design.kind); !row.ray)
        SetUpProjectile(weapon, row);
}

// The trigger lets a player walk into the weapon's reach without being stopped: a sphere of radius
// 2 around a point 0.5 above the ground. The pivot is left empty here and handed to
// LevelObjects::Weapon; what hangs from it turns and is shown 1.15 times as large.
void BuildLyingWeapon(SceneObject& root) {
    root.Add<SphereCollider>(kPickUpReach, kUp * 0.5f).SetTrigger(true);
    SceneObject& pivot = root.AddChild("Pivot", kUp * 0.7f);
    pivot.SetLocalScale(vec3(1.15f));
    pivot.Add<Utils::ConstRotation>(0.0f, 70.0f, 0.0f);
    root.Add<LevelObjects::Weapon>().m_pivot = pivot;

    // A child of the root and not of the pivot, so the ring neither turns nor grows with the
    // weapon.
    MeshRenderer& ring = ShowModel(root.AddChild("Marker"), "Pick-up marker",
                                   [](Model& m) { m.Ring(kUp * 0.03f, 0.7f, 0.06f, palette::kYellow, 12).Open(-kUp); });
    ring.castsShadows = false;
    ring.maxDistance = 45;
}

} // namespace

void AddWeaponTables(Factory& factory) {
    // The builders below hold `design` by reference and run after this loop has ended, so the
    // designs have to stay in place for as long as the factory's templates are used.
    for (const WeaponDesign& design : WeaponDesigns()) {
        const WeaponParts templates{{fmt::format("Weapon model {}", design.id),
                                     [&design](SceneObject& root) { BuildWeaponModel(root, design); }},
                                    FireEffectTemplate(design),
                                    TargetingFor(design.kind)};
        // The design's id is the index in the table, so two designs with one id would leave only
        // the later. `templates` is copied into the builder, as the local ends with this pass of
        // the loop.
        EntryFor(factory.m_weapons,
                 design.id) = {fmt::format("Weapon {}", design.id),
                               [&design, templates](SceneObject& root) { BuildController(root, design, templates); }};
    }
    factory.m_weaponInLevelView = {"Lying weapon", BuildLyingWeapon};
    factory.m_hitEffectBody = BodyHitTemplate();
    factory.m_hitEffectHead = HeadHitTemplate();
}

} // namespace qv::content
