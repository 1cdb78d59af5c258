#pragma once

#include "content/models/Model.h"

namespace qv::content {

inline constexpr int kOutfitCount = 45;

/// A dressed character as separate parts, one for each joint that moves them.
struct Outfit {
    /// Around the middle of the head. A hat from the shop replaces `hat`, `mask` or both.
    Model head, hat, mask;
    /// Around the middle of the torso.
    Model torso, waist;
    /// The right limbs, hanging from their joints; the left ones are their reflections.
    Model upperArm, forearm, thigh, shin;
};

/// The outfit of a vehicle id; an unknown id gives that of 0. `minArea` is as for Model::Coarse.
Outfit MakeOutfit(int vehicleId, float minArea = 0);

} // namespace qv::content
