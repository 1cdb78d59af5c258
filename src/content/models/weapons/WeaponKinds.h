#pragma once

#include "content/models/weapons/WeaponModels.h"
#include "content/sounds/Sounds.h"

#include <optional>

namespace qv::content {

/// How a kind of weapon finds what it fires at, beyond the line of its muzzle.
enum class WeaponAim {
    Muzzle,
    /// Fires by itself once it has been held on an enemy for a while.
    SteadyAim,
    /// Lays its round where its bearer stands.
    UnderFoot
};

/// What using a weapon looks like.
enum class FireLook {
    None,
    /// Flash, tracers and the report of a gun; a few designs sound and look their own way.
    Gunfire,
    /// A stream of flames.
    Flames,
    /// A blast of flame and smoke at the muzzle.
    Launch,
    /// Only its sound, as something leaves the hand.
    Release,
    /// The crosses of a healing.
    Healing,
    /// A swing that can strike the ground.
    Swing
};

/// What every weapon of one kind does and how it is shown. Templates, effects, icons and models all read it.
struct WeaponKindRow {
    WeaponKind kind;
    /// Traces its own shots; the other kinds ask the server for a projectile.
    bool ray = false;
    /// Used once per press, after which the weapon slots stay locked for `lockTime` seconds.
    bool oneShot = false;
    float lockTime = 0;
    /// Winds up before its round leaves, so its fire cannot end before the first shot.
    bool windsUp = false;
    /// Shows a charge at the muzzle while it gets ready to fire.
    bool charges = false;
    /// Its rounds leave along the camera's direction rather than the muzzle's.
    bool fromCamera = false;
    /// Works on the whole avatar, not from the muzzle.
    bool fromBody = false;
    WeaponAim aim = WeaponAim::Muzzle;
    /// The model slides back with each shot, unless the design moves a part of its own.
    bool recoils = false;
    FireLook look = FireLook::None;
    /// Heard on each use; none where the look brings its own.
    std::optional<SoundId> sound;
    /// Of a gunshot: the muzzle flash and the tracer, and how many pellets fly at once.
    float flashSize = 0;
    float tracerWidth = 0;
    int pellets = 1;
    /// How a firearm of the kind is held; the other designs say so themselves.
    WeaponPose pose = WeaponPose::None;
    /// The camera's angles for its icon.
    vec3 iconAngles;
};

const WeaponKindRow& KindRow(WeaponKind kind);

} // namespace qv::content
