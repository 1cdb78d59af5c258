#pragma once

#include "platform/audio/SoundClip.h"

#include <vector>

namespace qv::content {

enum class SoundId {
    // Weapons
    PistolShot,
    RevolverShot,
    SmgShot,
    RifleShot,
    MachineGunShot,
    ShotgunShot,
    SniperShot,
    RocketLaunch,
    GrenadeLaunch,
    LaserShot,
    PlasmaShot,
    BowShot,
    Flame,
    Saw,
    MeleeSwing,
    Throw,
    MinePlace,
    Charge,
    Reload,
    // Impacts
    GroundHit,
    BodyHit,
    GrenadeBounce,
    Crash,
    SmallExplosion,
    Explosion,
    BigExplosion,
    // Avatars
    Step,
    Jump,
    Pain,
    PickUp,
    Heal,
    Shield,
    // World
    Aircraft, ///< Loops without a seam.
    Alarm,
    // Interface
    Button,
    Coins,
    Reward,
    MenuMusic, ///< Loops without a seam.
    Count
};

/// The first take of a sound. Asking is cheap: a clip is synthesised when it is first heard.
platform::SoundClipPtr GetSound(SoundId id);

/// Every take of a sound, for players that pick one at random. Steps, shots and pain have several.
const std::vector<platform::SoundClipPtr>& GetSoundTakes(SoundId id);

} // namespace qv::content
