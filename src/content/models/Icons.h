#pragma once

#include "platform/widgets/Sprite.h"

// Pictures of the models on a clear background. Asking costs nothing: each is drawn once in a run, when it is first
// shown. An id without a model gives null. Main thread only.
namespace qv::content {

/// Twice as wide as it is high; the other icons are square.
SpritePtr WeaponIcon(int weaponId);
/// Head and shoulders.
SpritePtr OutfitIcon(int vehicleId);
/// Worn by a plain dummy.
SpritePtr HatIcon(int hatId);
SpritePtr ParachuteIcon(int parachuteId);

} // namespace qv::content
