#pragma once

namespace qv::SceneNames {

inline constexpr const char* kSignIn = "Start";
/// The main screen and the garage.
inline constexpr const char* kMain = "DiveVarid";
inline constexpr const char* kMatchmaking = "Lobby";
/// The level of the offline match.
inline constexpr const char* kOfflineLevel = "Map";

} // namespace qv::SceneNames
