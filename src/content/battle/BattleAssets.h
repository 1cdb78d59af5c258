#pragma once

#include "platform/scene/Template.h"

namespace qv {
class Aircraft;
}

namespace qv::content {

/// Registers the factory asset and says which layers collide in a battle. Call it once in a run, before anything asks
/// for Factory::Instance(). It is cheap: a template builds its models when it is first instantiated.
void RegisterBattleAssets();

/// For Rules::Deathmatch. It notices any trigger on Layers::kJumpZone that its middle flies through.
Template<Aircraft> AircraftTemplate();

} // namespace qv::content
