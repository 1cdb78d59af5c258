#pragma once

#include "content/models/Model.h"
#include "platform/scene/Template.h"

// Scenery that moves or breaks. Each function fills in an object that stands on the ground.
namespace qv::content::props {

/// Wanders a few units; give it level ground.
void MakeHen(SceneObject& object);
/// Topples when it is pushed.
void MakeSapling(SceneObject& object);
/// Is kicked away, and cleared up later.
void MakeBin(SceneObject& object);
/// Bursts when it is trodden on.
void MakePumpkin(SceneObject& object);
/// Topples when it is pushed, and breaks below a fixed height: give it ground near height 0.
void MakeWaterTower(SceneObject& object);
void MakeCampfire(SceneObject& object);

/// These two go where their prop says.
void MakeSails(SceneObject& object);
void MakeBeacon(SceneObject& object);

/// A crate that floats down for kAirDropTime seconds in its state "airdrop".
Template<> AirDropTemplate();
inline constexpr float kAirDropTime = 12;

} // namespace qv::content::props
