/*
 * Builds announced items from their snapshots: settles whose they are, reads their table rows and
 * looks up the avatars they refer to.
 */
#include "netclient/items/ForeignItem.h"

#include "netclient/game/NetGame.h"

namespace qv::MMO::Client::Items {

// Ownership is settled here once; with no local avatar yet, the item is not ours.
ForeignItem::ForeignItem(int id, EItemType type, NetGame& game, int avatarItemId, const Snapshot& replication)
    : AvatarItem(id, type, game),
      m_bIsMine(game.Avatar() && game.Avatar()->Id() == avatarItemId),
      m_replication(replication) {}

Bullet::Bullet(int id, EItemType, NetGame& game, int avatarItemId, const Snapshot& replication)
    : ForeignItem(id, EItemType::Bullet, game, avatarItemId, replication) {
    // Checked first, because Caster() and TargetItemId() read the snapshot unchecked.
    const auto& snapshot = Present(replication, "bullet snapshot");
    m_stats = BulletStats::Of(snapshot.m_id);
    m_startForward = Finite(ToVector(Present(snapshot.m_forward, "bullet direction")));
    // A cached shooter overrides the ownership derived from avatarItemId.
    if (const ItemPtr caster = Caster())
        SetIsMine(caster->IsMine());
    if (TargetItemId() >= 0)
        m_target = game.TryGetItem(EItemType::Avatar, TargetItemId());
}

ItemPtr Bullet::Caster() const {
    return Game().TryGetItem(EItemType::Avatar, Replication()->m_casterId);
}

// Looked up on each call, so it turns to -1 once the shooter leaves the cache.
int Bullet::Team() const {
    const ItemPtr caster = Caster();
    return caster ? caster->Team() : -1;
}

Weapon::Weapon(int id, EItemType type, NetGame& game, int avatarItemId, const Snapshot& replication)
    : ForeignItem(id, type, game, avatarItemId, replication),
      m_stats(WeaponStats::Of(Present(replication, "weapon snapshot").m_weaponId)) {}

} // namespace qv::MMO::Client::Items
