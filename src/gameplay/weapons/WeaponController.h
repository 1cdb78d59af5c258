#pragma once

#include "gameplay/battle/ItemView.h"
#include "gameplay/weapons/WeaponSlot.h"
#include "gameplay/weapons/WeaponView.h"
#include "gameplay/world/AudioEvent.h"
#include "platform/widgets/Sprite.h"

namespace qv {

class WeaponViewEffect;

namespace Core::Weapon {

class TargeringModule;

/// A ray weapon traces its own shots. The other two ask the server for a projectile, and behave alike.
enum class EWeaponShootType { RAY, BULLET, GUIDED_BULLET };

/// One weapon in one slot of one avatar: it shows the model and runs the fire cycle. The local player's weapons ask
/// the server for every shot; the others replay the fire that the server reports. The avatar's view makes it from the
/// factory's template and calls Init at once.
class WeaponController : public Component {
public:
    /// What a trace met.
    struct Trace {
        /// The living enemy that was hit, or -1.
        int itemId = -1;
        /// An EChunks, or 0.
        int chunkId = 0;
        vec3 hitPoint;
    };

    void Init(std::shared_ptr<qv::BaseWeapon> baseWeapon, WeaponSlot& slot, LevelObjects::ItemView& owner);
    /// Binds it to another weapon's state and rebuilds nothing.
    void RefrashInstance(std::shared_ptr<qv::BaseWeapon> baseWeapon);

    void Equipped(SceneObject& joint, LayerMask rayLayerMask);
    void UnEquipped();
    void PlayPickupEffect() const;

    bool IsCanFire() const;
    void Attack();
    void BeginFire();
    /// Only the server (`bFromSv`) can end a charge early.
    void EndFire(bool bFromSv);
    /// Uses a consumable once.
    void OneShoot();
    /// Ends the fire, even in the middle of a charge.
    void OnDeath();
    /// A projectile from this weapon has appeared.
    void OnCastBullet();

    /// The point that the traces aim at.
    vec3 RayTargetPoint() const { return m_rayTraceEndPoint; }
    void SetRayTargetPoint(vec3 point) { m_rayTraceEndPoint = point; }
    /// Whether an enemy is in the line of fire.
    bool CheckAttack() { return TraiceBullet(BulletSpawnPoint(), false, false).itemId >= 0; }
    Trace TraiceBullet(const SceneObject& from, bool createEffects, bool applyScatter) const;
    /// In degrees.
    float GetCurrScatter() const;
    vec3 AddScatter(vec3 dir) const;
    /// The muzzle, first moved to where the targeting module wants it (a mine is laid where its layer stands).
    SceneObject& BulletSpawnPoint();

    qv::BaseWeapon& BaseWeapon() const;
    const StaticData::weapon& WeaponRecord() const { return BaseWeapon().Record(); }
    /// The cells of its rows, checked as its weapon was made.
    const Net::Items::WeaponStats& Stats() const { return BaseWeapon().Stats(); }
    int Id() const { return BaseWeapon().Id(); }
    StaticData::EWeaponSlotType SlotType() const;
    StaticData::EWeaponType WeaponType() const;
    /// Differs for every binding.
    int InstanceId() const { return m_instanceId; }
    LevelObjects::ItemView& Owner() const { return *m_owner; }
    WeaponSlot& Slot() const { return *m_slot; }
    /// Null when the slot shows no model.
    WeaponView* View() const { return m_weaponView.Get(); }
    Weapon::TargeringModule* TargeringModule() const { return m_targeting.Get(); }
    int AnimationItemId() const { return m_animationItemId; }
    float Range() const { return m_traceDist; }

    /// Whether it may fire.
    bool IsEnable() const { return m_isEnable; }
    void SetIsEnable(bool enable) { m_isEnable = enable; }
    bool IsEquipped() const { return m_isEquipped; }
    /// Charging or firing.
    bool IsInFire() const { return m_stage != Stage::Idle; }
    bool IsInReload() const { return BaseWeapon().State() == EWeaponState::RELOAD; }
    bool CanMove() const { return !IsInFire() || Stats().canMove; }
    /// Since the fire last began.
    int ShootCount() const { return m_shootCount; }
    bool LockWeaponSlots() const { return FireTime() < m_waitAnimationTime; }
    /// Passes 1 when the charge is over.
    float ShootDelayProgress() const { return IsInFire() && ShootDelay() != 0 ? FireTime() / ShootDelay() : 0; }

    // The effects, the model and the targeting are optional: each weapon kind has those that it shows.
    /// The template of a shot's muzzle flash and tracer, and of a ray's hits; its live copy is m_fireEffects.
    Template<WeaponViewEffect> m_fireEffect;
    /// Shown while it charges.
    Template<ParticleEmitter> m_shootDelayEffectPref;
    EWeaponShootType m_shootType = EWeaponShootType::RAY;
    Template<WeaponView> m_viewPref;
    SpritePtr m_icon;
    Template<Weapon::TargeringModule> m_targetingPref;
    /// It fires only while the muzzle points at something in range.
    bool m_activeOnlyInSuccessHit = false;
    /// The animator's weapon pose.
    int m_animationItemId = 0;
    /// The fire cannot end before its first shot.
    bool m_lockAttackToFirstBullet = false;
    bool m_oneShoot = false;
    /// Seconds from the start of a fire during which the slots stay locked.
    float m_waitAnimationTime = 0;
    /// Bullets leave along the camera's direction instead of the muzzle's.
    bool m_forwardFromCamera = false;
    bool m_canFireOnFly = true;
    /// Where the model hangs on its slot; -1 for the slot itself.
    int m_attackPointIndex = -1;
    Handle<SoundSource> m_equippedSoundSource;
    std::shared_ptr<const AudioEvent> m_equippedSound;
    QV_REQUIRED(m_icon, m_equippedSoundSource, m_equippedSound)

private:
    /// Where the fire cycle stands. A fire begins charging and is firing once the row's shoot delay is over, which
    /// with no delay is at its first step.
    enum class Stage { Idle, Charging, Firing };

    void EachFrame() override;
    void WhenDestroyed() override;
    void BaseWeapon_OnChangeState(EWeaponState oldState);

    bool IsMine() const { return m_owner->Item() && m_owner->Item()->IsMine(); }
    bool IsRay() const { return m_shootType == EWeaponShootType::RAY; }
    float ShootDelay() const { return Stats().shootDelay; }
    float FireTime() const;
    void SendState(EWeaponState state) const;

    void InitVisual();
    void PutModelOnSlot() const;
    void WarmUpEffects() const;
    void FireStep();
    void StopFire();
    void UpdateRayWeapon();
    void UpdateBulletWeapon();
    void CreateFireEffects();
    void DestroyFireEffects(bool bWait);

    std::shared_ptr<qv::BaseWeapon> m_baseWeapon;
    Handle<LevelObjects::ItemView> m_owner;
    Handle<WeaponSlot> m_slot;
    Handle<SceneObject> m_bulletSpawnPoint;
    Handle<WeaponView> m_weaponView;
    /// The live copy of m_fireEffect, or none.
    Handle<WeaponViewEffect> m_fireEffects;
    Handle<Weapon::TargeringModule> m_targeting;
    Handle<ParticleEmitter> m_shootDelayEffect;
    vec3 m_rayTraceEndPoint;
    LayerMask m_rayLayerMask = 0;
    float m_traceDist = 0;
    float m_beginFireTime = 0;
    float m_shootEffectSpawnTime = 0;
    int m_shootCount = 0;
    int m_instanceId = 0;
    bool m_isEnable = false;
    bool m_isEquipped = false;
    Stage m_stage = Stage::Idle;
};

} // namespace Core::Weapon
} // namespace qv
