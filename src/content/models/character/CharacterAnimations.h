#pragma once

#include "platform/animation/Animator.h"

namespace qv::content {

/// How a weapon is held, fired and reloaded: the values of the parameter "WeaponType_int".
enum class WeaponPose { None, Rifle, Pistol, Melee, Throw, Launcher, Heavy, Heal, Place, Fists };

/// The animator's events for a foot touching the ground.
inline constexpr const char* kLeftStepEvent = "Walk_OnLegLandingL";
inline constexpr const char* kRightStepEvent = "Walk_OnLegLandingR";

/// Set by the parachute model while it is shown.
inline constexpr AnimatorParam kParachuteParam = "Parachute_b";

/// Layer 0 moves the whole body by "Death", "Grounded_b", "Speed_f" (units a second) and "Idle_Anim" (0 to 4).
/// Layer 1 poses the upper body by "WeaponType_int", "Shoot_b" and "Reload_b".
std::shared_ptr<const AnimationGraph> CharacterAnimations();

} // namespace qv::content
