#pragma once

#include "content/levels/kit/Prop.h"

// What a player finds the way by.
namespace qv::content::props {

/// With a gallery at the top of a ladder.
Prop Lighthouse();
/// Without its sails, which turn about z at kWindmillHub.
Prop Windmill();
Model WindmillSails();
inline const vec3 kWindmillHub{0, 11.5f, 3.7f};
/// Without its light, which sits at kMastTop.
Prop RadioMast();
inline const vec3 kMastTop{0, 24.5f, 0};
Prop Silo(Tint roof);
Prop Fountain();
/// A ring of broken columns on a stepped floor, 20 across.
Prop Temple(Tint stone);
/// A gateway 8 wide.
Prop Arch(Tint stone);
Prop Column(Tint stone, float height);
/// A jetty that runs `length` along +z from its foot on the shore.
Prop Pier(float length);

} // namespace qv::content::props
