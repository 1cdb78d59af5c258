#pragma once

#include "content/levels/kit/Prop.h"

// What the team matches are fought over and with.
namespace qv::content::props {

/// A team's base: 8 across and 12 high.
Prop Reactor(Tint team);
Prop WreckedReactor();
/// The rocket that stands in it has its middle at kRocketHeight.
Prop Gantry(Tint team);
inline constexpr float kRocketHeight = 9;
Model Rocket(Tint team);
Prop Cannon(Tint team);
/// 12 wide and 3.9 high.
Prop Gate(Tint team);
/// 6 wide, with `layers` of 0.6 left standing.
Prop Barricade(int layers);
/// A marked circle on the ground.
Prop GroundMark(float radius, Tint color);

} // namespace qv::content::props
