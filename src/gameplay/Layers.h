#pragma once

#include "platform/scene/SceneObject.h"

/// What the scene's layers mean in a battle.
namespace qv::Layers {

/// Solid level geometry.
inline constexpr int kDefault = 0;
/// The unseen wall around a level, which stops avatars but neither shots nor the camera.
inline constexpr int kLevelLimit = 2;
/// An avatar that walks into it climbs.
inline constexpr int kStairs = 8;
/// The local avatar's body while the camera is inside it.
inline constexpr int kHiddenBody = 9;
/// Blocks the sight of bots.
inline constexpr int kMapCell = 10;
inline constexpr int kOwnVehicle = 11;
/// The capsules, one for each avatar.
inline constexpr int kLocalAvatar = 12;
inline constexpr int kForeignAvatar = 13;
inline constexpr int kOwnBullet = 14;
inline constexpr int kForeignBullet = 15;
inline constexpr int kHeadZone = 18;
inline constexpr int kBodyZone = 19;
inline constexpr int kJumpZone = 20;
/// Meets nothing but the jump zone.
inline constexpr int kAircraft = 21;
/// Drawn for the maps by the radar's camera.
inline constexpr int kRadar = 22;
inline constexpr int kShownBody = 30;
/// Scenery that stops shots but that the camera passes through.
inline constexpr int kProps = 31;

/// Where a shot leaves a ground effect.
inline constexpr LayerMask kGround = LayerBit(kDefault) | LayerBit(kStairs) | LayerBit(kProps);
/// Everything of a level that stops a shot.
inline constexpr LayerMask kScenery = kGround | LayerBit(kMapCell);
inline constexpr LayerMask kAvatars = LayerBit(kLocalAvatar) | LayerBit(kForeignAvatar);

} // namespace qv::Layers
