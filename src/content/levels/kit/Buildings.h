#pragma once

#include "content/levels/kit/Prop.h"

// Buildings that can be entered or climbed. Rooms and doors leave space for the camera behind an avatar.
namespace qv::content::props {

struct Paint {
    Tint walls;
    Tint roof;
    /// Shutters, awnings and doorposts.
    Tint accent;
};

/// One room, 11 by 9.
Prop Cottage(const Paint& paint);
/// Two floors, 12 by 12.
Prop TownHouse(const Paint& paint);
/// One room, 10 by 10, with stairs up the outside to its roof.
Prop TerraceHouse(const Paint& paint);
/// 14 by 20, with a loft.
Prop Barn(const Paint& paint);
/// 10 by 16, with a spire.
Prop Chapel(const Paint& paint);
/// A roof on posts, 22 by 14.
Prop MarketHall(const Paint& paint);
Prop Watchtower(Tint roof);
/// A walled platform 3 high and `side` across, with stairs at its front and back.
Prop Bastion(float side, Tint stone);

} // namespace qv::content::props
