/*
 * Turns bullet and weapon rows into plain checked values. Each Of looks up its row, reads the
 * needed cells, gives up if one is missing, and bounds some of the rest. A weapon also pulls in
 * its bullet through BulletStats::Of, so an unusable bullet makes the weapon unusable too.
 */
#include "netclient/items/RowStats.h"

#include "staticdb/StaticDb.h"

#include <algorithm>

namespace qv::MMO::Client::Items {

// At 400 m/s for 3 s this is 1200 m; 10,000 m/s for 5 s would be 50,000 m and is cut to kFarthest.
float BulletStats::Reach() const {
    return std::min(speed * lifeTime, kFarthest);
}

std::optional<BulletStats> BulletStats::Of(std::int64_t bulletId) {
    auto row = StaticDb::Instance().bullet.Find(bulletId);
    if (!row)
        return std::nullopt;
    const auto type = row->bullet_type_id.Read();
    const auto trajectory = row->trajectory_id.Read();
    const auto speed = row->speed.Read();
    const auto lifeTime = row->life_time.Read();
    const auto radius = row->explosion_radius.Read();
    // Tests whether the cells could be read, not their values, so a zero passes.
    if (!type || !trajectory || !speed || !lifeTime || !radius)
        return std::nullopt;
    // Read before the row is moved into the result, which would leave this pointer empty.
    const int id = row->id.ReadOr(int(bulletId));
    // A radius of -1 becomes 0 and one of 2500 becomes 1000. Speed is bounded only from above, and
    // the lifetime is taken as it is.
    return BulletStats{.row = std::move(row),
                       .id = id,
                       .type = *type,
                       .trajectory = *trajectory,
                       .speed = std::min(*speed, kFastest),
                       .lifeTime = *lifeTime,
                       .explosionRadius = std::clamp(*radius, 0.0f, kWidestBlast)};
}

std::optional<WeaponStats> WeaponStats::Of(std::int64_t weaponId) {
    auto row = StaticDb::Instance().weapon.Find(weaponId);
    if (!row)
        return std::nullopt;
    const auto bulletId = row->bullet_id.Read();
    // A row without a readable bullet id ends up like one whose bullet is unusable: both leave
    // this empty and fail the check below.
    std::optional<BulletStats> bullet = bulletId ? BulletStats::Of(*bulletId) : std::nullopt;
    const auto cooldown = row->cooldown.Read();
    const auto reloadTime = row->reload_time.Read();
    const auto perAttack = row->bullets_per_attack.Read();
    const auto magazine = row->bullets_count.Read();
    const auto type = row->weapon_type_id.Read();
    const auto slotType = row->weapon_slot_type_id.Read();
    const auto scatter = row->scatter.Read();
    const auto scatterInMove = row->scatter_in_move.Read();
    const auto shootDelay = row->shoot_delay.Read();
    const auto reticleZoom = row->reticle_zoom.Read();
    const auto canMove = row->can_move.Read();
    if (!bullet || !cooldown || !reloadTime || !perAttack || !magazine || !type || !slotType || !scatter ||
        !scatterInMove || !shootDelay || !reticleZoom || !canMove)
        return std::nullopt;
    // Brings -5 degrees to 0 and 400 to 360, for standing and moving scatter alike.
    const auto spread = [](float degrees) { return std::clamp(degrees, 0.0f, kWidestScatter); };
    const int id = row->id.ReadOr(int(weaponId));
    // The row's pointer is moved in first, so the id had to be taken beforehand. A can_move of
    // zero or less means the avatar cannot move.
    return WeaponStats{.row = std::move(row),
                       .id = id,
                       .bulletId = *bulletId,
                       .cooldown = *cooldown,
                       .reloadTime = *reloadTime,
                       .bulletsPerAttack = *perAttack,
                       .magazine = *magazine,
                       .type = *type,
                       .slotType = *slotType,
                       .scatter = spread(*scatter),
                       .scatterInMove = spread(*scatterInMove),
                       .shootDelay = *shootDelay,
                       .reticleZoom = *reticleZoom,
                       .canMove = *canMove > 0,
                       .bullet = std::move(*bullet)};
}

} // namespace qv::MMO::Client::Items
