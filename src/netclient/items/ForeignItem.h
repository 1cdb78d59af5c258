#pragma once

#include "netclient/items/AvatarItem.h"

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

/// A projectile. Making one throws without a snapshot, a direction or a known bullet row.
class Bullet final : public ForeignItem {
public:
    Bullet(int id, EItemType type, NetGame& game, int avatarItemId, const Snapshot& replication);

    const StaticData::bullet& DbRecord() const { return *m_record; }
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
    std::shared_ptr<const StaticData::bullet> m_record;
    ItemPtr m_target;
    vec3 m_startForward;
};

/// A weapon lying in the level. Making one throws without a snapshot or a known weapon row.
class Weapon final : public ForeignItem {
public:
    Weapon(int id, EItemType type, NetGame& game, int avatarItemId, const Snapshot& replication);

    const StaticData::weapon& DbRecord() const { return *m_record; }
    int Team() const override { return -1; }

private:
    std::shared_ptr<const StaticData::weapon> m_record;
};

} // namespace qv::MMO::Client::Items
