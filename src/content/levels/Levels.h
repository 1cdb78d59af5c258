#pragma once

#include "platform/core/Math.h"

#include <span>
#include <string_view>

namespace qv::content {

/// Registers every battle level as a scene, and the asset "Game" that they rely on.
void RegisterLevels();

/// "Map" (the offline match), "Island" (last player standing), "Bases" (base destruction), "Points" (domination).
std::span<const std::string_view> BattleLevels();
bool IsBattleLevel(std::string_view name);

// What a server knows of each level. Scene objects are numbered in the order of the hierarchy, as the scene description
// numbers them; the pick-up generators come last. An area is in world x and z. Roads and squares lie at height 0.
namespace levels {

inline constexpr int kRulesId = 1;

namespace offline {
inline const Rect kArea{{-100, -100}, {100, 100}};
inline constexpr int kSpawnPoint = 2;
inline constexpr int kFirstGenerator = 3;
} // namespace offline

namespace island {
inline const Rect kArea{{0, 0}, {440, 440}};
/// The crossroads in the middle of the town.
inline const vec3 kCentre{225, 0, 225};
/// Seen from above; it reaches from the treetops up to a height of 400.
inline const Rect kJumpZone{{90, 90}, {350, 350}};
inline constexpr int kZone = 2;
inline constexpr int kFirstAirDrop = 3;
inline constexpr int kFirstSpawnPoint = 9;
inline constexpr int kFirstGenerator = 17;
} // namespace island

/// Team 1 is red and holds the south (low z), team 2 is blue. Of each pair of ids the first is red's.
namespace bases {
inline const Rect kArea{{0, 0}, {250, 250}};
inline const vec3 kCentre{125, 0, 125};
inline constexpr int kRedBase = 2;
inline constexpr int kBlueBase = 3;
/// Each flies to the other team's base.
inline constexpr int kFirstRocket = 4;
/// Each launches the rocket of the same team.
inline constexpr int kFirstTrigger = 6;
inline constexpr int kFirstCannon = 8;
inline constexpr int kFirstBuffArea = 12;
/// They sink as they are hit.
inline constexpr int kFirstGate = 16;
/// They crumble as they are hit.
inline constexpr int kFirstBarricade = 18;
inline constexpr int kFirstSpawnPoint = 22;
inline constexpr int kFirstGenerator = 30;
} // namespace bases

namespace points {
inline const Rect kArea{{0, 0}, {230, 230}};
/// Point "B".
inline const vec3 kCentre{115, 0, 115};
/// "A", "B" and "C".
inline constexpr int kFirstPoint = 2;
inline constexpr int kFirstSpawnPoint = 5;
inline constexpr int kFirstGenerator = 13;
} // namespace points

} // namespace levels
} // namespace qv::content
