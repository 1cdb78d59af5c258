#pragma once

#include "netclient/items/Item.h"
#include "netclient/items/RowStats.h"

namespace qv::MMO::Client::Weapon {

/// The client's state of the weapon in one slot of an avatar. It never counts bullets or changes state by itself:
/// both follow the server. A slot that changes drops its object and makes a new one. Times are game time.
class BaseWeapon : public Tracked {
public:
    /// As `armedBullets`: a full magazine and no spare bullets.
    static constexpr int kFullMagazine = -1;

    /// Null when the weapon's row or its bullet's cannot be used: the slot then holds no weapon.
    static std::shared_ptr<BaseWeapon> Make(int weaponId, Item& owner, int armedBullets, int storageBullets);
    BaseWeapon(Items::WeaponStats stats, Item& owner, int armedBullets, int storageBullets);
    virtual ~BaseWeapon() = default;

    Item& Owner() const { return *m_owner; }
    /// False once the avatar that carried it has gone, though a view may still hold this state.
    bool HasOwner() const { return bool(m_owner); }
    const StaticData::weapon& Record() const { return *m_stats.row; }
    const StaticData::bullet& RecordBullet() const { return *m_stats.bullet.row; }
    /// What the battle reads of both rows, checked as the weapon was made.
    const Items::WeaponStats& Stats() const { return m_stats; }
    int Id() const { return m_stats.id; }
    int BulletId() const { return m_stats.bulletId; }
    EWeaponState State() const { return m_state; }

    /// Zero or less for a weapon without a magazine, which never runs dry.
    int MaxBulletsCount() const { return m_stats.magazine; }
    int CurrBulletsCount() const { return m_iCurrBulletsCount; }
    int StorageBulletsCount() const { return m_storageBulletsCount; }

    float Cooldown() const { return m_stats.cooldown; }
    float ReloadTime() const;
    // Not clamped: 1 or more is finished.
    float CooldownProgress() const;
    float ReloadProgress() const;

    /// Loaded and cooled down; a running reload is not considered.
    bool IsCanAttack() const;
    /// Starts the cooldown when the weapon is ready, and asks the server for the shot if `sendAttackToServer`.
    /// `to` is a direction, or the hit point of a ray weapon.
    virtual bool TryAttack(vec3 from, vec3 to, int slotId, bool sendAttackToServer, int itemTargetId, int chunkId);
    void ChangeState(EWeaponState state);

    /// The server confirmed an attack.
    Signal<> onAttackSuccess;
    /// Carries the old state.
    Signal<EWeaponState> onChangeState;

private:
    void TryAttack_Response(bool success, int bulletsCount, int storageBulletsCount);
    void RefillMagazine();

    Items::WeaponStats m_stats;
    Handle<Item> m_owner;
    float m_fOldAttackTime = -100;
    float m_fStartReloadTime = 0;
    int m_iCurrBulletsCount;
    int m_storageBulletsCount;
    EWeaponState m_state = EWeaponState::IDLE;
};

} // namespace qv::MMO::Client::Weapon
