/*
 * Keeps the table that says how a kind of weapon fires, sounds, looks and is posed, and hands out
 * its rows by kind. The table is built on the first lookup and left unchanged afterwards, so a
 * returned row stays valid while the program runs. A row names just the fields its kind needs and
 * leaves the rest at the defaults of WeaponKindRow.
 */
#include "content/models/weapons/WeaponKinds.h"

#include "platform/core/Failure.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>

namespace qv::content {
namespace {

/// A throw's wind-up and follow-through, and the time to put something down or apply it.
constexpr float kThrowTime = 1.5f;
constexpr float kHandlingTime = 0.9f;

const vec3 kSideView{10, 258, 0};
// The side view with a turn of -18 about z added, so that a melee weapon lies aslant in its icon.
const vec3 kBladeView{10, 258, -18};
/// For what is worn, laid or applied rather than pointed.
const vec3 kThingView{14, 155, 0};

// Both enums are opened into one scope, so a kind and a look must not share a name; Launcher and
// Launch, or Heal and Healing, can stand side by side. The initialisers have to follow the order
// of the fields in WeaponKindRow.
std::span<const WeaponKindRow> Rows() {
    using enum WeaponKind;
    using enum FireLook;
    // clang-format off
    static const std::array rows = {
        WeaponKindRow{.kind = Pistol, .ray = true, .look = Gunfire, .sound = SoundId::PistolShot,
                      .flashSize = 0.45f, .tracerWidth = 0.055f, .pose = WeaponPose::Pistol, .iconAngles = kSideView},
        WeaponKindRow{.kind = Smg, .ray = true, .recoils = true, .look = Gunfire, .sound = SoundId::SmgShot,
                      .flashSize = 0.5f, .tracerWidth = 0.055f, .pose = WeaponPose::Rifle, .iconAngles = kSideView},
        WeaponKindRow{.kind = Rifle, .ray = true, .recoils = true, .look = Gunfire, .sound = SoundId::RifleShot,
                      .flashSize = 0.6f, .tracerWidth = 0.065f, .pose = WeaponPose::Rifle, .iconAngles = kSideView},
        WeaponKindRow{.kind = Shotgun, .ray = true, .look = Gunfire, .sound = SoundId::ShotgunShot,
                      .flashSize = 0.85f, .tracerWidth = 0.045f, .pellets = 6, .pose = WeaponPose::Rifle,
                      .iconAngles = kSideView},
        WeaponKindRow{.kind = Sniper, .ray = true, .aim = WeaponAim::SteadyAim, .look = Gunfire,
                      .sound = SoundId::SniperShot, .flashSize = 0.8f, .tracerWidth = 0.1f, .pose = WeaponPose::Rifle,
                      .iconAngles = kSideView},
        WeaponKindRow{.kind = MachineGun, .ray = true, .recoils = true, .look = Gunfire,
                      .sound = SoundId::MachineGunShot, .flashSize = 0.75f, .tracerWidth = 0.075f,
                      .pose = WeaponPose::Rifle, .iconAngles = kSideView},
        WeaponKindRow{.kind = Flamethrower, .ray = true, .look = Flames, .sound = SoundId::Flame,
                      .iconAngles = kSideView},
        WeaponKindRow{.kind = GrenadeLauncher, .oneShot = true, .lockTime = kThrowTime, .windsUp = true,
                      .charges = true, .look = Launch, .sound = SoundId::GrenadeLaunch, .iconAngles = kSideView},
        WeaponKindRow{.kind = Launcher, .windsUp = true, .charges = true, .look = Launch,
                      .sound = SoundId::RocketLaunch, .iconAngles = kSideView},
        WeaponKindRow{.kind = Grenade, .oneShot = true, .lockTime = kThrowTime, .windsUp = true, .fromCamera = true,
                      .look = Release, .sound = SoundId::Throw, .iconAngles = kSideView},
        WeaponKindRow{.kind = Mine, .oneShot = true, .lockTime = kHandlingTime, .aim = WeaponAim::UnderFoot,
                      .look = Release, .sound = SoundId::MinePlace, .iconAngles = kThingView},
        WeaponKindRow{.kind = Melee, .ray = true, .look = Swing, .sound = SoundId::MeleeSwing,
                      .iconAngles = kBladeView},
        WeaponKindRow{.kind = Heal, .oneShot = true, .lockTime = kHandlingTime, .fromBody = true, .look = Healing,
                      .iconAngles = kThingView},
        WeaponKindRow{.kind = BodyArmour, .iconAngles = kThingView},
        WeaponKindRow{.kind = Helmet, .iconAngles = kThingView},
    };
    // clang-format on
    return rows;
}

} // namespace

// Throws for a kind without a row, so a new WeaponKind needs its row before it is looked up. A
// stray number cast to the enum, say 99, ends the same way, with that number in the message.
const WeaponKindRow& KindRow(WeaponKind kind) {
    const auto rows = Rows();
    const auto row = std::ranges::find(rows, kind, &WeaponKindRow::kind);
    if (row == rows.end())
        throw Failure(fmt::format("No row for weapon kind {}", int(kind)));
    // The span and the iterator end with this call, but the row itself lies in the static array,
    // so the reference outlives them.
    return *row;
}

} // namespace qv::content
