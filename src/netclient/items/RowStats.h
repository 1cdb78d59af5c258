#pragma once

#include "staticdb/Records.h"

#include <memory>
#include <optional>

// The battle checks a bullet or weapon row once, where the row enters it (a slot's weapon, a bullet or weapon item),
// and keeps what it read. A row that the table lacks, or that lacks a cell the battle reads or holds one its column
// does not take, yields nothing: the weapon cannot be chosen, the bullet is not shown. Values are held to bounds within
// which flight, blasts and traces stay finite; no sound row comes near them.
namespace qv::MMO::Client::Items {

struct BulletStats {
    /// Faster than this a bullet would carry its position out of range within a few frames; the fastest row flies
    /// 400 m/s.
    static constexpr float kFastest = 10'000;
    /// The longest ray or trace, farther than any level spans.
    static constexpr float kFarthest = 10'000;
    /// A blast wider than this would only take in more of nothing; the widest row has 11 m.
    static constexpr float kWidestBlast = 1'000;

    std::shared_ptr<const StaticData::bullet> row;
    /// The row's own id, or the id it was found under when it lacks one.
    int id = 0;
    int type = 1;       // bullet_type_id: 1 simple, 2 mine, 3 ray
    int trajectory = 0; // trajectory_id
    float speed = 0;    // metres a second, at most kFastest
    float lifeTime = 0; // seconds
    /// Metres, from 0 (also where the row says -1, for none) to kWidestBlast.
    float explosionRadius = 0;

    /// How far it gets in its life, at most kFarthest: what a ray reaches.
    float Reach() const;

    static std::optional<BulletStats> Of(std::int64_t bulletId);
};

struct WeaponStats {
    /// A spread beyond a full turn means no more than a full turn.
    static constexpr float kWidestScatter = 360;

    std::shared_ptr<const StaticData::weapon> row;
    /// The row's own id, or the id it was found under when it lacks one.
    int id = 0;
    int bulletId = 0;
    float cooldown = 0;   // seconds
    float reloadTime = 0; // seconds, before the avatar's factor
    int bulletsPerAttack = 1;
    int magazine = -1; // bullets_count: zero or less for none
    int type = 1;      // an EWeaponType
    int slotType = 0;  // an EWeaponSlotType
    /// Degrees, 0 to kWidestScatter.
    float scatter = 0;
    float scatterInMove = 0;
    float shootDelay = 0; // seconds
    float reticleZoom = 1;
    bool canMove = true;
    /// Of the row that bullet_id names, which must be usable too.
    BulletStats bullet;

    static std::optional<WeaponStats> Of(std::int64_t weaponId);
};

} // namespace qv::MMO::Client::Items
