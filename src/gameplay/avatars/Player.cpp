/*
 * Runs the local avatar from input and from its item's events. Each frame TakeIntent gathers the
 * input, Move passes it to m_movement, and UseWeapon aims and fires from the resulting ground
 * contact. On the event side, a vehicle change builds the model, and with it come the weapons, a
 * replay of the current state and, the first time, the battle camera. EachFrame does nothing until
 * both a model and an active camera exist. The camera gives the look direction, and the look turns
 * the body, so movement input is relative to where the player looks.
 */
#include "gameplay/avatars/Player.h"

#include "framework/analytics/AnalyticsManager.h"
#include "gameplay/Layers.h"
#include "gameplay/app/GameSettings.h"
#include "gameplay/avatars/Camera3d.h"
#include "gameplay/avatars/TankView.h"
#include "gameplay/battle/Factory.h"
#include "gameplay/battle/Game.h"
#include "gameplay/battle/LevelWeapon.h"
#include "gameplay/rules/GameRules.h"
#include "gameplay/weapons/Consumables.h"
#include "gameplay/weapons/Targeting.h"
#include "gameplay/weapons/WeaponController.h"
#include "netclient/game/GameOperations.h"
#include "platform/core/Log.h"
#include "platform/core/RunLocal.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/input/InputNames.h"
#include "platform/input/NamedInputs.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "staticdb/StaticDb.h"

namespace qv::LevelObjects {

namespace {

namespace Props = MMO::Common::AvatarPropertiesName;

constexpr float kWalkPower = 0.6f;
/// What a vehicle's speed rating can make of the move speed, in metres a second: as fast as the local server lets an
/// avatar run ("move_speed.max"). A rating of a billion would sweep the capsule out of the level in one frame.
constexpr float kFastestRun = 100;
constexpr float kSprintPitch = 1.2f;
/// The camera stands behind the muzzle, so its aim has to reach a little farther than the weapon.
constexpr float kAimOverreach = 10;
constexpr float kAutoAttackCheckPeriod = 0.1f;
constexpr float kPainSoundGap = 1.5f;
constexpr float kReloadSoundGap = 4;
constexpr float kRespawnShieldTime = 5;

RunLocal<Handle<Camera>> s_activeCamera;

void Play(const Handle<Utils::SoundLooper>& sounds, bool restart, float minDelay) {
    // The sound sets are optional; an empty handle just stays silent.
    if (sounds)
        sounds->PlayOnce(restart, minDelay);
}

/// The buttons write these again for as long as they are held.
void ClearButtons() {
    NamedInputs::Set(InputNames::Sprint, {});
    NamedInputs::Set(InputNames::Jump, {});
}

} // namespace

Camera* Player::ActiveCamera() {
    return s_activeCamera->Get();
}

void Player::SetActiveCamera(Camera* camera) {
    *s_activeCamera = camera;
}

void Player::OnAttachItem() {
    Net::Items::AvatarItem& avatar = Avatar();
    Listen(avatar.StateChanged, &Player::Item_StateChanged);
    Listen(avatar.Teleported, &Player::Item_Teleported);
    Listen(avatar.PropertyChanged, &Player::Item_PropertyChanged);
    Listen(avatar.SetProperty, &Player::Item_SetProperty);
    Listen(avatar.onChangeWeapon, &Player::Item_ChangeWepon);
    Listen(GameSettings::onChangeAutoAttack(), &Player::OnChangeAutoAttack);
    // The listeners are in place by now, so events that the rules cause on this item are heard.
    if (GameRules* rules = Game::Instance().Rules())
        rules->OnCreatePlayer(*this);
    AnalyticsManager::Instance().OnPlayerSpawn();
}

void Player::OnChangeAutoAttack() {
    m_autoAttackEnable = GameSettings::AutoAttackEnable();
}

void Player::EachFrame() {
    const Camera* camera = ActiveCamera();
    if (!m_view || !camera)
        return;
    // Cleared while dead too, or a press made then would be taken on revival.
    if (State() != EItemStates::Idle) {
        ClearButtons();
        return;
    }

    const Intent intent = TakeIntent();
    Move(intent, *camera);
    if (m_activeWeapon)
        UseWeapon(*m_activeWeapon, intent, *camera);
}

Player::Intent Player::TakeIntent() {
    const vec4 stick = NamedInputs::Get(InputNames::Move);
    const bool sprint = Input::Axis("Sprint") > 0.5f || NamedInputs::Get(InputNames::Sprint).x > 0;
    // Keys and stick are added together, so the sum may be longer than 1; Move normalizes it.
    // Sprinting ignores both and always runs straight ahead.
    const Intent intent{
        .direction =
            sprint ? kForward : vec3(stick.x + Input::Axis("Horizontal"), 0, stick.y + Input::Axis("Vertical")),
        .sprint = sprint,
        .jump = Input::WasButtonPressed("Jump") || NamedInputs::Get(InputNames::Jump).x > 0,
        .attack = NamedInputs::Get(InputNames::Attack).z > 0.1f,
    };
    // Cleared once read, so a single tap counts for one frame, while a held button writes itself
    // again.
    ClearButtons();
    return intent;
}

void Player::Move(const Intent& intent, const Camera& camera) {
    // Normalizing drops how far the stick is pushed: 0.3 and 1 both give 1, and so a walking power
    // of 0.6. A sprint keeps the full 1, but not off the ground.
    float power = glm::length(Normalized(intent.direction));
    if (!intent.sprint || !m_movement.IsGrounded())
        power *= kWalkPower;
    // A weapon can hold the avatar in place, yet the look and heading below are still passed on,
    // so it can turn.
    if (m_activeWeapon && !m_activeWeapon->CanMove())
        power = 0;
    // The rotation is the one the last Update set, so the input is turned by the previous frame's
    // look.
    const vec3 heading = Object().Rotation() * intent.direction;

    m_movement.RequestLoock(camera.Object().Forward());
    m_movement.RequestMove(power);
    // Standing still has no heading, and the sign of a zero must not pass for a turn.
    m_movement.RequestRotate(heading == vec3(0) ? 0 : std::atan2(heading.x, heading.z));
    // The sound depends on the jump being accepted, so pressing the button in mid-air without a
    // parachute is silent.
    if (intent.jump && m_movement.RequestJump())
        Play(m_jumpSounds, true, 0);
    // Runs after all requests so that they count in this frame, and before the speed and ground
    // contact are read below.
    m_movement.Update();

    const bool gliding = m_movement.InParachuteMode();
    if (!gliding)
        UpdateMoveSound();
    m_animController.UpdateSpeed(gliding ? 0 : glm::length(m_movement.CurrSpeed()));
    // Gliding counts as grounded for the local avatar, and as airborne for a remote one (ForeignPlayer): the two
    // rules differ on purpose.
    m_animController.SetGrounded(gliding || m_movement.IsGrounded());
}

void Player::UseWeapon(WeaponController& weapon, const Intent& intent, const Camera& camera) {
    // Aimed from the camera rather than the muzzle, so that shots go to what is in the middle of
    // the view. With a range of 50 the ray is 60 long, and if it hits nothing its far end becomes
    // the target.
    const Ray aim{camera.Object().Position(), camera.Object().Forward()};
    const float reach = weapon.Range() + kAimOverreach;
    const std::optional<RayHit> hit = Physics::CastRay(aim.origin, aim.direction, reach, m_weaponsRayMode);
    weapon.SetRayTargetPoint(hit ? hit->point : aim.At(reach));

    const bool autoAttack = WantsAutoAttack(weapon);
    // Sprinting, falling and gliding all hold fire, for the button and the auto attack alike.
    // EndFire then runs in every such frame, not just when the button is released.
    if ((intent.attack || autoAttack) && !intent.sprint && m_movement.IsGrounded())
        weapon.BeginFire();
    else
        weapon.EndFire(false);
    SetPose(weapon, intent.sprint);

    if (AnimateWeapon(weapon))
        Play(m_reloadSounds, false, kReloadSoundGap);
}

bool Player::WantsAutoAttack(WeaponController& weapon) {
    if (!m_autoAttackEnable)
        return false;
    // A weapon with a targeting module takes its answer from there each frame, without the delay
    // below.
    if (const auto* targeting = weapon.TargeringModule())
        return targeting->IsCanAutoAttack();
    if (Time::Now() - m_oldCheckWeaponTime <= kAutoAttackCheckPeriod)
        return false;
    if (weapon.CheckAttack())
        return true;
    // Stamped after a failed check alone. While a target is found the check runs every frame and
    // fire is not interrupted; after a miss the next one waits for more than 0.1 s.
    m_oldCheckWeaponTime = Time::Now();
    return false;
}

// Sprinting puts the weapon away and animates with item id 0. The IsEquipped tests keep both
// changes to the frame in which the sprint begins or ends.
void Player::SetPose(WeaponController& weapon, bool sprinting) {
    m_animController.SetItemId(sprinting ? 0 : weapon.AnimationItemId());
    if (sprinting && weapon.IsEquipped())
        weapon.UnEquipped();
    else if (!sprinting && !weapon.IsEquipped())
        Equip(weapon);
    if (SoundSource* steps = m_moveSounds ? m_moveSounds->Audio() : nullptr)
        steps->pitch = sprinting ? kSprintPitch : 1;
}

void Player::Item_Teleported(Net::Item& item) {
    Object().Place(item.Position(), FromEuler(0, item.Rotation(), 0));
}

void Player::Item_PropertyChanged(Net::Item&, const std::string& name, const PropertyValue&) {
    // These three need handling of their own here; the remaining names go to the shared code.
    if (name == Props::VehicleId)
        ChangeVehicle();
    else if (name == Props::Team)
        ChangeTeam();
    else if (name == Props::HatId)
        PutOnHat();
    else
        OnPropertyChanged(name);
}

void Player::Item_SetProperty(Net::Item& item) {
    // The model has to come first, since the properties and the health applied below belong to it.
    ChangeVehicle();
    // ChangeTeam logs an error when there is no number to read, so a missing team is filtered out
    // beforehand.
    if (item.Property().contains(Props::Team))
        ChangeTeam();
    ApplyProperties();
    UpdateHpView();
}

void Player::ChangeVehicle() {
    const std::optional<int> vehicleId = IntProperty(Props::VehicleId);
    if (!vehicleId)
        return;
    ChangeView(*vehicleId);
    // A row that lacks its speed leaves the move speed as it was.
    if (const auto vehicle = StaticDb::Instance().vehicle.Find(*vehicleId)) {
        // A rating of 50 gives 1 + 3.5, cut to 4; 100 gives 8, and 1500 gives 106, held to 100. A
        // rating low enough to go negative ends at 0.
        if (const std::optional<int> rating = vehicle->speed.Read())
            SetMoveSpeed(std::clamp(std::trunc(1 + float(*rating) / 100 * 7), 0.0f, kFastestRun));
    } else {
        Factory::Instance().ReportMissing("vehicle row", *vehicleId);
    }
    // The hat sits on the model, so a model that has just been built needs it put on again.
    PutOnHat();
}

void Player::ChangeView(int vehicleId) {
    // If no model is built, the layer, weapons, state and camera are all left alone.
    if (!BuildModel(vehicleId))
        return;
    m_view->Object().SetLayer(Layers::kOwnVehicle);
    // The player's own shots and aim start inside the model.
    for (Collider* collider : m_view->Object().GetAllInChildren<Collider>(SceneObject::Search::All))
        collider->SetEnabled(false);
    // Weapons and state belong to the model that was replaced, so both are set up again on the new
    // one.
    Item_ChangeWepon();
    Item_StateChanged(State(), State());

    // The camera is made with the first model and kept for later ones. A later model starts with
    // its body showing, so first person has to hide it again.
    if (!m_camera) {
        SetActiveCamera(Camera::Main());
        m_camera = Object().Add<qv::Camera3d>();
        m_camera->SetPlayer(*this);
    } else if (FPSCamMode()) {
        m_view->HideBody(true);
    }
}

void Player::ChangeTeam() {
    const std::optional<int> team = IntProperty(Props::Team);
    if (!team)
        Log::Error("Invalid type");
    else if (GameRules* rules = Game::Instance().Rules())
        rules->OnCangePlayerTeam(*this, *team);
}

void Player::UpdateHpView() {
    const std::optional<float> fraction = HpFraction();
    if (!fraction)
        return;
    // The exchange stands first so that the new value is stored even while the sound is held back.
    // A fall from 0.8 to 0.6 hurts; a rise to 0.9 is silent but becomes the level that the next
    // hit is measured against.
    if (*fraction < std::exchange(m_hpProgress, *fraction) && Time::Now() - m_oldPainSountTime > kPainSoundGap) {
        Play(m_painSounds, true, 0);
        m_oldPainSountTime = Time::Now();
    }
}

void Player::Item_ChangeWepon() {
    // Read before the rebuild, which may replace the controller. If weapon 7 was in hand and its
    // slot gets 7 again, it returns to the hand without a pickup effect; a different id plays the
    // effect.
    const int activeId = m_activeWeapon ? m_activeWeapon->Id() : -1;
    const bool rebuilt = RebuildWeapons([this, activeId](WeaponController& weapon, int oldId) {
        if (weapon.Id() != oldId)
            weapon.PlayPickupEffect();
        if (oldId >= 0 && weapon.Id() == activeId)
            SetActiveWeapon(&weapon);
    });
    if (!rebuilt)
        return;
    // Without a melee weapon the player would hold nothing and could not fire until a slot is tapped.
    for (const ESlotType slot : {ESlotType::MELEE, ESlotType::AUTO1, ESlotType::AUTO2, ESlotType::PISTOL})
        if (!m_activeWeapon)
            SetActiveWeapon(m_weaponControllers[std::size_t(slot)].Get());
}

void Player::SetActiveWeapon(WeaponController* newWeapon) {
    // Callers may pass an empty slot; the weapon in hand then stays.
    if (!newWeapon)
        return;
    // Nothing was in hand if this is null, and the weapon remembered earlier is kept.
    if (WeaponController* previous = TakeInHand(*newWeapon))
        m_prewActiveWeapon = previous;
    if (Net::NetGame* session = Game::Instance().NetGame())
        Net::Cl2Sv_ChangeActiveWeapon::SendRequest(*session, newWeapon->Id());
    // Raised last, so listeners find the new weapon already in hand.
    onChangeActiveWeapon.Raise();
}

void Player::Item_StateChanged(EItemStates state, EItemStates oldState) {
    if (state == EItemStates::Death) {
        Die();
        return;
    }
    // Death has returned above, so the mark stays set while the avatar lies dead and is cleared by
    // the next other state.
    m_consumablesSpent = false;
    m_animController.SetDead(false);
    if (state == EItemStates::Idle) {
        Revive();
    } else if (state == EItemStates::Hide) {
        Hide(oldState);
        if (m_parachute)
            m_parachute->SetActive(false);
    }
}

void Player::Die() {
    // A model that is rebuilt while the avatar lies dead comes this way again.
    if (!std::exchange(m_consumablesSpent, true))
        Consumables::SpendAll();
    m_animController.SetDead(true);
    Game::Instance().OnDeathLocalPlayer();
    EndFireOnDeath();
    StopMoveSound();
}

// Runs on every change to Idle, including the one ChangeView replays for a new model, so it must
// bear repetition.
void Player::Revive() {
    if (m_view)
        m_view->Object().SetActive(true);
    if (m_parachute)
        m_parachute->SetActive(m_movement.InParachuteMode());
    // Comes before the shield, which is created at the object's position and then follows it as a
    // child for 5 s.
    Object().SetPosition(Item()->Position());
    EnableOwnColliders(true);
    if (const Template<>& shield = Factory::Instance().m_respShieldEffect)
        shield.Instantiate(Object().Position(), Object().Rotation(), &Object()).Destroy(kRespawnShieldTime);
    Item_ChangeWepon();
}

bool Player::FPSCamMode() const {
    return m_camera && m_camera->FirstPersonMode();
}

// Returns the mode now in force, which is also false when there is no camera or model and nothing
// was switched.
bool Player::OnChangeViewMode() {
    if (!m_camera || !m_view)
        return false;
    const bool firstPerson = !m_camera->FirstPersonMode();
    m_camera->SetFirstPersonMode(firstPerson);
    // Zooms just for a weapon whose reticle zoom is above 1; going back to third person always
    // zooms out.
    m_camera->SetSniperMode(firstPerson && m_activeWeapon && m_activeWeapon->Stats().reticleZoom > 1);
    m_view->HideBody(firstPerson);
    return firstPerson;
}

void Player::OnEnterToPickUpArea(Weapon& weapon) {
    // Areas can overlap, so this is a list and not a single weapon.
    m_activePickUpBonuses.emplace_back(weapon);
}

void Player::OnExitFromPickUpArea(Weapon& weapon) {
    // Removes every entry for the weapon, and does nothing if it is not in the list.
    std::erase(m_activePickUpBonuses, &weapon);
}

} // namespace qv::LevelObjects
