#include "content/battle/WeaponHold.h"

#include "content/models/ModelMesh.h"
#include "content/models/character/CharacterAnimations.h"
#include "content/models/character/Outfits.h"
#include "content/models/weapons/WeaponModels.h"
#include "gameplay/avatars/Camera3d.h"
#include "gameplay/weapons/WeaponController.h"
#include "platform/graphics/Camera.h"

#include <fmt/format.h>

namespace qv::content {
namespace {

// Where the waist would be, seen from the first-person camera. A zoom would make the gun fill the view.
const vec3 kWaistBehindGun{-0.02f, -0.8f, 0.55f};
const vec3 kWaistBehindScope{-0.02f, -1.05f, 0.3f};
const vec3 kWaistBehindHands{0, -0.62f, 0.55f};
constexpr float kUnzoomedView = 60;
/// From a fist to its elbow, for the right arm.
const vec3 kTowardsElbow{0.3f, -0.62f, -0.72f};
constexpr float kForearmLength = 0.3f;
constexpr float kForearmScale = 0.8f;
constexpr float kSleeveLength = 0.28f;
/// So that the arm always reaches the edge of the view.
constexpr float kSleeveStretch = 3;
/// A blow is traced from the chest, wherever the swing has the weapon.
const vec3 kStrikeOrigin{0, 1.35f, 0.3f};
constexpr float kMuzzleClearance = 0.7f;
/// From the shoulder to the tip of the longest gun.
constexpr float kLongestReach = 2.2f;
/// In degrees. More would twist the gun out of the other hand.
constexpr float kMostGripTurn = 14;
constexpr float kMostMuzzleTurn = 60;

bool IsGun(WeaponPose pose) {
    return pose == WeaponPose::Rifle || pose == WeaponPose::Pistol || pose == WeaponPose::Launcher ||
           pose == WeaponPose::Heavy;
}

} // namespace

WeaponHold::WeaponHold(LevelObjects::Player& player, const CharacterRig& rig, int vehicleId)
    : m_player(player),
      m_body(rig.body),
      m_grip(rig.hand),
      m_leftHand(rig.body->FindChild("HandL")),
      m_gripRotation(rig.hand->LocalRotation()),
      m_vehicleId(vehicleId) {}

void WeaponHold::WhenCreated() {
    m_forearms = Object().AddChild("Forearms");
    m_forearms->SetActive(false);
    const auto build = [this](Model& arm) {
        const Outfit outfit = MakeOutfit(m_vehicleId);
        arm.Add(outfit.forearm, kUp * kForearmLength)
            .Add(outfit.upperArm, kUp * (kForearmLength + kSleeveLength * kSleeveStretch), {}, {1, kSleeveStretch, 1});
    };
    for (const char* name : {"Right", "Left"}) {
        SceneObject& forearm = m_forearms->AddChild(name);
        forearm.SetLocalScale(vec3(kForearmScale));
        ShowModel(forearm, fmt::format("Arm {}", m_vehicleId), build).castsShadows = false;
    }
}

void WeaponHold::LateFrame() {
    const Camera* camera = m_player->Camera3d() ? m_player->Camera3d()->Camera() : nullptr;
    WeaponController* weapon = m_player->ActiveWeapon();
    const bool armed = camera && weapon && weapon->IsEquipped() && m_player->State() == EItemStates::Idle &&
                       !m_player->m_parachute->IsActive();
    m_forearms->SetActive(armed && m_player->FPSCamMode());
    m_grip->SetLocalPosition({});
    m_grip->SetLocalRotation(m_gripRotation);
    if (!armed)
        return;

    const bool holdsGun = IsGun(WeaponPose(weapon->AnimationItemId()));
    const SceneObject& eye = camera->Object();
    const SceneObject& hand = *m_grip->Parent();
    const Placement space = HandSpace(*camera, holdsGun);
    const vec3 grip = space.position + space.rotation * hand.LocalPosition();
    // The player has aimed through the camera as it was a frame ago; only the distance is taken from that.
    const vec3 target = eye.Position() + eye.Forward() * glm::distance(eye.Position(), weapon->RayTargetPoint());

    quat heading = space.rotation;
    if (holdsGun)
        heading = Approach(heading, Facing(target - grip), kMostGripTurn);
    m_grip->Place(grip, heading * hand.LocalRotation() * m_gripRotation);
    AimMuzzle(*weapon, target, eye.Forward());

    if (m_forearms->IsActive()) {
        ShowForearm(*m_forearms->Children()[0], space, hand, 1);
        ShowForearm(*m_forearms->Children()[1], space, *m_leftHand, -1);
    }
}

WeaponHold::Placement WeaponHold::HandSpace(const Camera& camera, bool holdsGun) const {
    if (m_player->FPSCamMode()) {
        const vec3 waist = camera.fieldOfView < kUnzoomedView ? kWaistBehindScope
                           : holdsGun                         ? kWaistBehindGun
                                                              : kWaistBehindHands;
        return {camera.Object().ToWorld(waist), camera.Object().Rotation()};
    }
    const SceneObject& spine = *m_leftHand->Parent();
    return {spine.Position(), spine.Rotation()};
}

void WeaponHold::ShowForearm(SceneObject& forearm, const Placement& space, const SceneObject& hand, float side) const {
    const vec3 toElbow = Normalized(kTowardsElbow * vec3(side > 0 ? 1 : -2, 1, 1));
    forearm.Place(space.position + space.rotation * hand.LocalPosition(),
                  space.rotation * Facing(glm::cross(kRight, toElbow), toElbow));
}

void WeaponHold::AimMuzzle(WeaponController& weapon, vec3 target, vec3 sight) const {
    SceneObject* muzzle = weapon.View() ? weapon.View()->m_bulletSpawnPoint.Get() : nullptr;
    if (!muzzle)
        return;
    if (weapon.SlotType() == StaticData::EWeaponSlotType::MELEE) {
        muzzle->SetPosition(m_body->ToWorld(kStrikeOrigin));
        muzzle->LookAt(target);
    } else if (IsGun(WeaponPose(weapon.AnimationItemId()))) {
        // A barrel that has run into someone or something would shoot past it, so the shot starts short of it.
        muzzle->SetLocalPosition(FindWeaponDesign(weapon.Id())->muzzle);
        const float overreach = kMuzzleClearance - glm::dot(target - muzzle->Position(), sight);
        muzzle->SetPosition(muzzle->Position() - sight * glm::clamp(overreach, 0.0f, kLongestReach));
        muzzle->SetRotation(
            Approach(muzzle->Parent()->Rotation(), Facing(target - muzzle->Position()), kMostMuzzleTurn));
    }
}

} // namespace qv::content
