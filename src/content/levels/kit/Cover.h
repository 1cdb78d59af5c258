#pragma once

#include "content/levels/kit/Prop.h"

// Things to hide behind and to jump onto, and the furniture of streets and beaches.
namespace qv::content::props {

Prop Crate();
/// A stack that can be climbed in two jumps.
Prop Crates();
Prop Barrels(Tint color);
Prop HayBale();
Prop Sandbags();
/// 6 long, along x.
Prop StoneWall(Tint stone);
/// 6 long, along x.
Prop Fence();
/// Open at both ends, along z.
Prop Container(Tint color);
Prop Truck(Tint color);
Prop Tent(Tint color);
Prop Stall(Tint awning);
Prop Bench();
Prop LampPost();
Prop Flagpole(Tint flag);
Prop Parasol(Tint color);
/// It floats on y = 0.
Prop Boat(Tint color);

} // namespace qv::content::props
