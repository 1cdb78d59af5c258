#pragma once

#include <string_view>

/// The entries of NamedInputs: what the on-screen controls write and the local player reads.
namespace platform::InputNames {

/// The move stick: x sideways, y forward.
inline constexpr std::string_view Move = "move";
/// The attack stick; z is set while it is pushed.
inline constexpr std::string_view Attack = "attack";
/// The hold buttons write x = 1 in every frame that they are held; the player clears them once read.
inline constexpr std::string_view Sprint = "sprint";
inline constexpr std::string_view Jump = "jump";

} // namespace platform::InputNames
