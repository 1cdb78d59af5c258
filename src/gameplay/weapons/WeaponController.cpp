/*
 * Turns fire requests and weapon state changes into a stage that goes from idle through charging
 * to firing and back. Local input enters through Attack or OneShoot, and a remote avatar's fire
 * through BaseWeapon_OnChangeState. Once BeginFire has started the cycle, FireStep advances it
 * each frame: it waits out the shoot delay, then hands over to the ray or the bullet path. Both
 * paths keep m_shootCount, which EndFire reads to tell whether a shot is still owed. Init has to
 * come first, because the other methods rely on the owner, slot and weapon that it binds.
 */
#include "gameplay/weapons/WeaponController.h"

#include "gameplay/Layers.h"
#include "gameplay/avatars/Camera3d.h"
#include "gameplay/avatars/ForeignPlayer.h"
#include "gameplay/avatars/Player.h"
#include "gameplay/avatars/TankView.h"
#include "gameplay/battle/Game.h"
#include "gameplay/weapons/Consumables.h"
#include "gameplay/weapons/Targeting.h"
#include "gameplay/weapons/WeaponViewEffect.h"
#include "netclient/game/GameOperations.h"
#include "platform/core/Random.h"
#include "platform/core/RunLocal.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace qv::Core::Weapon {

namespace {

using StaticData::EChunks;
using StaticData::EWeaponType;

/// News of a remote charge arrives late, so it is cut short by this much.
constexpr float kRemoteHeadStart = 0.1f;
constexpr float kScatterGrowTime = 2;
constexpr float kStandingSpeed = 0.1f;
constexpr float kCastEffectGap = 0.1f;
constexpr float kCastEffectTime = 4.5f;
constexpr float kChargeFadeTime = 2;
const vec3 kOutOfSight{0, -1000, 0};

// Shared by all controllers. RefrashInstance takes the next number, so rebinding one controller
// changes its id as well.
RunLocal<int> s_oldGenInstanceId;

bool IsMirrored(const SceneObject& muzzle) {
    return muzzle.WorldScale().z < 0;
}

vec3 MuzzleDirection(const SceneObject& muzzle) {
    return IsMirrored(muzzle) ? -muzzle.Forward() : muzzle.Forward();
}

template <class T>
T& InstantiateOn(const Template<T>& effect, SceneObject& muzzle) {
    return effect.Instantiate(muzzle.Position(), muzzle.Rotation(), &muzzle);
}

} // namespace

void WeaponController::Init(std::shared_ptr<qv::BaseWeapon> baseWeapon, WeaponSlot& slot,
                            LevelObjects::ItemView& owner) {
    m_owner = owner;
    m_slot = slot;
    m_isEnable = true;
    RefrashInstance(std::move(baseWeapon));
    InitVisual();
    if (IsMine() && m_targetingPref) {
        m_targeting = m_targetingPref.Instantiate(&Object());
        m_targeting->Init(*this);
    }
    WarmUpEffects();
}

void WeaponController::RefrashInstance(std::shared_ptr<qv::BaseWeapon> baseWeapon) {
    m_instanceId = (*s_oldGenInstanceId)++;
    // The old weapon must lose its listener before the pointer is replaced; otherwise its later
    // changes would still start and stop the fire here.
    if (m_baseWeapon)
        m_baseWeapon->onChangeState.Remove(this);
    m_baseWeapon = std::move(baseWeapon);
    BaseWeapon().onChangeState.Add(this, &WeaponController::BaseWeapon_OnChangeState);
    m_traceDist = Stats().bullet.Reach();
}

void WeaponController::InitVisual() {
    // The controller's own object is the fallback muzzle, so BulletSpawnPoint has something to
    // return even when no model is made.
    m_bulletSpawnPoint = Object();
    if (!m_viewPref || !m_slot->m_visual || m_owner->View()->IsOwerrideVisual(m_slot->Type()))
        return;
    m_weaponView = m_viewPref.Instantiate();
    PutModelOnSlot();
    m_weaponView->Init(false);
    if (m_weaponView->m_useBuletSpawnPointOffset)
        m_bulletSpawnPoint = m_owner->Object();
    else if (m_weaponView->m_bulletSpawnPoint)
        m_bulletSpawnPoint = m_weaponView->m_bulletSpawnPoint;
}

void WeaponController::PutModelOnSlot() const {
    SceneObject& model = m_weaponView->Object();
    m_slot->Attach(model, m_attackPointIndex);
    model.SetLocalPosition(m_weaponView->m_slotOffset);
    model.SetLocalRotation(kNoRotation);
}

// Meshes and sounds are made on first use; this gets that over with before the first shot.
void WeaponController::WarmUpEffects() const {
    if (m_fireEffect) {
        WeaponViewEffect& effect = m_fireEffect.Instantiate(kOutOfSight, kNoRotation);
        effect.OnShoot();
        effect.Object().Destroy(1);
    }
    if (m_shootDelayEffectPref)
        m_shootDelayEffectPref.InstantiateObject(kOutOfSight, kNoRotation).Destroy(1);
}

void WeaponController::WhenDestroyed() {
    // An effect that is not on the muzzle would stay behind for good.
    DestroyFireEffects(false);
    if (m_weaponView)
        m_weaponView->Object().Destroy();
}

BaseWeapon& WeaponController::BaseWeapon() const {
    if (!m_baseWeapon)
        throw Failure("The weapon controller is not bound to a weapon");
    return *m_baseWeapon;
}

StaticData::EWeaponSlotType WeaponController::SlotType() const {
    return StaticData::EWeaponSlotType(Stats().slotType);
}

EWeaponType WeaponController::WeaponType() const {
    return EWeaponType(Stats().type);
}

// Counts from the last BeginFire and keeps growing after the fire has ended, which lets
// LockWeaponSlots hold the slots beyond a short burst.
float WeaponController::FireTime() const {
    return Time::Now() - m_beginFireTime;
}

// When the targeting module supplies a position, each call moves the shared muzzle object there.
// Code that needs the current muzzle must therefore call this instead of reading
// m_bulletSpawnPoint.
SceneObject& WeaponController::BulletSpawnPoint() {
    if (const std::optional<vec3> position = m_targeting ? m_targeting->GetBulletSpawnPoint() : std::nullopt)
        m_bulletSpawnPoint->SetPosition(*position);
    return *m_bulletSpawnPoint;
}

void WeaponController::Equipped(SceneObject& joint, LayerMask rayLayerMask) {
    m_rayLayerMask = rayLayerMask;
    m_isEquipped = true;
    if (m_weaponView)
        MountOn(m_weaponView->Object(), joint);
}

void WeaponController::UnEquipped() {
    m_isEquipped = false;
    if (m_weaponView)
        PutModelOnSlot();
    EndFire(false);
}

void WeaponController::PlayPickupEffect() const {
    if (m_equippedSoundSource && m_equippedSound)
        m_equippedSound->Play(*m_equippedSoundSource);
}

bool WeaponController::IsCanFire() const {
    return m_canFireOnFly && (!m_targeting || m_targeting->IsCanBeginFire());
}

void WeaponController::Attack() {
    if (IsCanFire())
        BeginFire();
}

void WeaponController::BeginFire() {
    // A repeated call during a fire is ignored, so it neither restarts the charge clock nor clears
    // the shot count.
    if (!m_isEnable || IsInFire() || IsInReload() || WeaponType() == EWeaponType::PASSIVE)
        return;
    m_stage = Stage::Charging;
    m_beginFireTime = Time::Now();
    m_shootCount = 0;
    if (ShootDelay() <= 0 && !m_activeOnlyInSuccessHit)
        CreateFireEffects();
    SendState(EWeaponState::FIRE);
}

void WeaponController::EndFire(bool bFromSv) {
    if (!m_isEnable || !IsInFire())
        return;
    // A burst that the server reports within one frame still shows one shot.
    if (!IsMine() && m_shootCount == 0)
        FireStep();
    // A remote avatar's projectiles are not counted here, so its fire would never be let go.
    const bool owesShot = m_lockAttackToFirstBullet && m_shootCount == 0 && (IsMine() || IsRay());
    // The slack of 0.01 s accepts a release just before the delay is over. With a delay of 0.5 s,
    // letting go at 0.495 s stops the fire, while at 0.3 s a local call does nothing and the
    // charge goes on.
    if (!owesShot && (bFromSv || FireTime() - ShootDelay() >= -0.01f))
        StopFire();
}

void WeaponController::OnDeath() {
    if (IsInFire())
        StopFire();
}

void WeaponController::StopFire() {
    m_stage = Stage::Idle;
    if (m_shootDelayEffect) {
        // New particles stop at once, but the object stays for two more seconds so that those
        // already in the air can live on.
        m_shootDelayEffect->settings.rate = 0;
        m_shootDelayEffect->Object().Destroy(kChargeFadeTime);
    }
    if (IsRay()) {
        if (!m_fireEffects && !m_activeOnlyInSuccessHit)
            CreateFireEffects();
        DestroyFireEffects(false);
        if (m_weaponView)
            m_weaponView->EndFire();
    }
    SendState(EWeaponState::IDLE);
}

void WeaponController::OneShoot() {
    if (!m_isEnable || !IsCanFire() || !BaseWeapon().IsCanAttack())
        return;
    Consumables::SpendOne(Id(), BaseWeapon().CurrBulletsCount());
    // With a delay the use runs through the charge and FireStep; without one the attack is made
    // directly and the stage stays idle.
    if (ShootDelay() > 0)
        BeginFire();
    else
        UpdateBulletWeapon();
}

void WeaponController::SendState(EWeaponState state) const {
    if (Net::NetGame* session = Game::Instance().NetGame(); session && IsMine())
        Net::Cl2Sv_ChangeWeaponState::SendRequest(*session, Id(), int(m_slot->Type()), state);
}

// Only remote fire starts here, since local fire has already begun from input. The end is handled
// for both, and EndFire returns at once when the stage is idle, so a second notice changes
// nothing.
void WeaponController::BaseWeapon_OnChangeState(EWeaponState oldState) {
    const EWeaponState state = BaseWeapon().State();
    if (oldState == EWeaponState::IDLE && state == EWeaponState::FIRE && !IsMine())
        BeginFire();
    else if (state == EWeaponState::RELOAD || (oldState == EWeaponState::FIRE && state == EWeaponState::IDLE))
        EndFire(true);
}

void WeaponController::EachFrame() {
    if (m_targeting)
        m_targeting->OnUpdate();
    // A weapon that was put away while it charged could not be let go then, and the player no longer attends to it.
    if (IsInFire() && IsMine() && !m_isEquipped && !m_oneShoot)
        EndFire(false);
    FireStep();
}

// Advances the cycle by at most one shot. A reload pauses it without changing the stage, and the
// step in which the charge ends goes straight on to the first shot.
void WeaponController::FireStep() {
    // A controller that has been replaced in this frame is still here until its end.
    if (!IsInFire() || Object().IsDoomed())
        return;
    if (m_oneShoot && m_shootCount == 1) {
        EndFire(false);
        return;
    }
    if (IsInReload())
        return;

    SceneObject& muzzle = BulletSpawnPoint();
    if (m_stage == Stage::Charging) {
        // With a delay of 0.5 s the local player's weapon starts firing at 0.5 s, a remote one at
        // 0.4 s.
        if (FireTime() < ShootDelay() - (IsMine() ? 0 : kRemoteHeadStart)) {
            if (!m_shootDelayEffect && m_shootDelayEffectPref)
                m_shootDelayEffect = InstantiateOn(m_shootDelayEffectPref, muzzle);
            return;
        }
        m_stage = Stage::Firing;
    }
    // With nothing in range the effects fade out but the stage stays at firing, so shooting
    // resumes by itself once the ray meets something.
    if (m_activeOnlyInSuccessHit &&
        !Physics::CastRay(muzzle.Position(), muzzle.Forward(), m_traceDist, m_rayLayerMask)) {
        DestroyFireEffects(true);
        return;
    }
    if (!m_fireEffects)
        CreateFireEffects();
    if (IsRay())
        UpdateRayWeapon();
    else
        UpdateBulletWeapon();
}

// Two rays serve different ends here. The range ray follows the muzzle without scatter and only
// sets how far tracers reach, while the shot's own trace heads for m_rayTraceEndPoint with scatter
// and decides what was hit.
void WeaponController::UpdateRayWeapon() {
    SceneObject& muzzle = BulletSpawnPoint();
    const bool canAttack = BaseWeapon().IsCanAttack();
    // Tracers read the range only when they are born, so most frames of a burst need no ray.
    const bool needsRange = m_fireEffects && (canAttack || m_fireEffects->NeedsRange());
    // The muzzle is read only for a shot or a ray: a reading keeps the whole chain above it current, and the next
    // turn of the avatar has to mark it all again.
    if (!canAttack && !needsRange)
        return;
    const vec3 start = muzzle.Position();
    if (needsRange) {
        const auto hit = Physics::CastRay(start, MuzzleDirection(muzzle), m_traceDist, m_rayLayerMask);
        m_fireEffects->SetMaxDist(hit ? hit->distance : m_traceDist);
    }
    if (!canAttack)
        return;

    // For a remote avatar the attack only restarts the cooldown that paces its effects.
    const bool mine = IsMine();
    const Trace trace = mine ? TraiceBullet(muzzle, true, true) : Trace();
    if (!BaseWeapon().TryAttack(start, trace.hitPoint, int(m_slot->Type()), mine, trace.itemId, trace.chunkId))
        return;
    if (m_fireEffects) {
        // The effect is turned to where the scattered shot went, so the tracer agrees with the hit
        // point passed to TryAttack.
        if (mine)
            m_fireEffects->Object().SetRotation(Facing(trace.hitPoint - start));
        m_fireEffects->OnShoot();
    }
    if (m_fireEffects || !mine)
        ++m_shootCount;
    if (m_targeting)
        m_targeting->OnShoot();
}

// Asks for a projectile and shows nothing itself; the flash and the animation wait for
// OnCastBullet. The second argument of TryAttack is a direction here, whereas the ray path passes
// a hit point.
void WeaponController::UpdateBulletWeapon() {
    if (!IsMine())
        return;
    const SceneObject& muzzle = BulletSpawnPoint();
    const SceneObject& owner = m_owner->Object();
    const vec3 start = m_weaponView && m_weaponView->m_useBuletSpawnPointOffset
                           ? owner.Position() + owner.Rotation() * m_weaponView->m_spawnPointOffset
                           : muzzle.Position();
    const Camera* camera = m_forwardFromCamera ? LevelObjects::Player::ActiveCamera() : nullptr;
    const vec3 direction = camera ? camera->Object().Forward() : MuzzleDirection(muzzle);

    // A module that works with targets holds the attack back until it has one. Without such a
    // module the attack goes out with target id -1.
    const bool needsTarget = m_targeting && m_targeting->UseTarget();
    const ForeignPlayer* target = needsTarget ? m_targeting->GetTarget() : nullptr;
    if (!needsTarget || target)
        BaseWeapon().TryAttack(start, direction, int(m_slot->Type()), true, target ? target->Item()->Id() : -1, 0);
    ++m_shootCount;
}

WeaponController::Trace WeaponController::TraiceBullet(const SceneObject& from, bool createEffects,
                                                       bool applyScatter) const {
    const vec3 start = from.Position();
    const vec3 aim = Normalized(m_rayTraceEndPoint - start);
    const vec3 direction = applyScatter ? AddScatter(aim) : aim;
    Trace trace{.hitPoint = start + direction * m_traceDist};

    // This short ray starts one unit behind the muzzle to find a surface that the barrel has been
    // pushed into, which a ray from the muzzle itself could start beyond. Such a shot counts as a
    // miss at full range and leaves no impact effect.
    const bool muzzleInWall = Physics::CastRay(start - from.Forward(), direction, 1, m_rayLayerMask).has_value();
    const auto hit = muzzleInWall ? std::nullopt : Physics::CastRay(start, direction, m_traceDist, m_rayLayerMask);
    if (!hit)
        return trace;
    trace.hitPoint = hit->point;

    const WeaponViewEffect* effects = createEffects && m_fireEffect ? &m_fireEffect.Prototype() : nullptr;
    const int layer = hit->collider->Object().Layer();
    if (LayerBit(layer) & Layers::kGround) {
        if (effects)
            effects->CreareGroundEffect(*hit);
        return trace;
    }
    trace.chunkId = layer == Layers::kHeadZone   ? int(EChunks::HEAD)
                    : layer == Layers::kBodyZone ? int(EChunks::BODY)
                                                 : 0;
    if (effects)
        effects->CreareHitEffect(trace.chunkId, *hit);

    const LevelObjects::ItemView* victim = LevelObjects::ItemView::OnBodyOf(*hit->collider);
    const Net::Item* item = victim ? victim->Item().get() : nullptr;
    // Teammates, and avatars in a state other than Idle, leave itemId at -1, although the hit
    // point and the chunk are still filled in.
    if (item && item->Team() != m_owner->Item()->Team() && item->State() == EItemStates::Idle)
        trace.itemId = item->Id();
    return trace;
}

float WeaponController::GetCurrScatter() const {
    const float speed = glm::length(m_owner->MovementCtrl()->CurrSpeed());
    if (speed > kStandingSpeed)
        return Stats().scatterInMove;
    if (speed == kStandingSpeed || !IsInFire())
        return 0;
    // Standing fire widens evenly over two seconds. With a scatter of 6, it is 6 * 0.25 = 1.5
    // degrees after 0.5 s and the full 6 from 2 s on.
    return Stats().scatter * Clamp01(FireTime() / kScatterGrowTime);
}

vec3 WeaponController::AddScatter(vec3 dir) const {
    // The scatter is the whole angle, so half of it goes to each side: 1.5 degrees gives 0.75,
    // about 0.013 radians, as the largest offset on each axis. The offsets change the vector's
    // length, hence the second normalization.
    const float spread = glm::radians(GetCurrScatter() / 2);
    for (int axis = 0; axis < 3; ++axis)
        dir[axis] += Random::Shared().Range(-spread, spread);
    return Normalized(dir);
}

void WeaponController::CreateFireEffects() {
    // A weapon whose maximum is 0 or less counts as loaded, and so does an empty magazine while
    // the storage holds rounds. FireStep asks again on later steps as long as no effects exist.
    const bool loaded = BaseWeapon().MaxBulletsCount() <= 0 || BaseWeapon().CurrBulletsCount() > 0 ||
                        BaseWeapon().StorageBulletsCount() > 0;
    if (!IsRay() || !m_fireEffect || !loaded)
        return;
    SceneObject& muzzle = BulletSpawnPoint();
    m_fireEffects = InstantiateOn(m_fireEffect, muzzle);
    // The effect is made on the muzzle to take its pose, then released with its world pose kept,
    // so that it does not swing along with the barrel.
    if (!m_fireEffects->m_localSpace)
        m_fireEffects->Object().SetParent(nullptr, SceneObject::Keep::World);
    if (IsMirrored(muzzle))
        muzzle.SetLocalScale({1, 1, -1});
    m_fireEffects->BeginFire();
    if (m_weaponView)
        m_weaponView->BeginFire();
}

// The member is emptied first, so that new effects can be made while the old ones fade. Effects
// that are in fire, or that the caller wants to wait for, last for the time EndFire returns;
// others go at once.
void WeaponController::DestroyFireEffects(bool bWait) {
    if (const Handle<WeaponViewEffect> effects = std::exchange(m_fireEffects, nullptr))
        effects->Object().Destroy(effects->InFire() || bWait ? effects->EndFire() : 0);
}

void WeaponController::OnCastBullet() {
    // Projectiles that appear close together share one effect: with arrivals at 0, 0.05 and 0.12
    // s, the first and the third get one.
    if (IsRay() || Time::Now() - m_shootEffectSpawnTime < kCastEffectGap)
        return;
    m_shootEffectSpawnTime = Time::Now();
    if (m_fireEffect) {
        m_fireEffects = InstantiateOn(m_fireEffect, BulletSpawnPoint());
        m_fireEffects->Object().Destroy(kCastEffectTime);
    }
    if (m_weaponView)
        m_weaponView->PlayFireAnimation();
}

} // namespace qv::Core::Weapon
