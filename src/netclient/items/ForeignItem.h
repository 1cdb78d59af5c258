#pragma once

#include "netclient/items/AvatarItem.h"
#include "netclient/items/RowStats.h"

namespace qv::MMO::Client::Items {

/// An item that the server announced; by itself, the avatar of another player or of a bot.
class ForeignItem : public AvatarItem {
public:
    using Snapshot = std::optional<Events::ItemReplicationSnapshot>;

    /// `avatarItemId` names the avatar that owns the item.
    ForeignItem(int id, EItemType type, NetGame& game, int avatarItemId, const Snapshot& replication);

    bool IsMine() const override { return m_bIsMine; }
    void SetIsMine(bool mine) override { m_bIsMine = mine; }
    /// Always present on a bullet and on a weapon.
    const Snapshot& Replication() const { return m_replication; }

private:
    bool m_bIsMine;
    Snapshot m_replication;
};

/// A projectile. Making one throws without a snapshot or a direction. One whose bullet row cannot be used is kept like
/// any other item but is not shown.
class Bullet final : public ForeignItem {
public:
    Bullet(int id, EItemType type, NetGame& game, int avatarItemId, const Snapshot& replication);

    /// Null when the row cannot be used.
    const BulletStats* Stats() const { return m_stats ? &*m_stats : nullptr; }
    /// The shooter, or null when it is not in the cache.
    ItemPtr Caster() const;
    int Team() const override;
    int WeaponDbId() const { return Replication()->m_weaponId; }
    int SlotId() const { return Replication()->m_slotId; }
    /// The avatar that a guided bullet follows; -1 for none.
    int TargetItemId() const { return std::max(Replication()->m_targetId, -1); }
    /// That avatar, if it was in the cache when the bullet appeared.
    const ItemPtr& Target() const { return m_target; }
    vec3 StartForward() const { return m_startForward; }

private:
    std::optional<BulletStats> m_stats;
    ItemPtr m_target;
    vec3 m_startForward;
};

/// A weapon lying in the level. Making one throws without a snapshot. One whose weapon row cannot be used, and so could
/// not be held, is kept like any other item but is not shown.
class Weapon final : public ForeignItem {
public:
    Weapon(int id, EItemType type, NetGame& game, int avatarItemId, const Snapshot& replication);

    /// Null when the row cannot be used.
    const WeaponStats* Stats() const { return m_stats ? &*m_stats : nullptr; }
    /// Throws when the row cannot be used.
    const StaticData::weapon& DbRecord() const { return *Present(m_stats, "usable weapon row").row; }
    int Team() const override { return -1; }

private:
    std::optional<WeaponStats> m_stats;
};

} // namespace qv::MMO::Client::Items
