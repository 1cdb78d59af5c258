#pragma once

#include "content/hud/HudPlaces.h"

namespace qv::content {

/// The reticle and the scope, which the HUD switches between, and the gauges around them.
void AddSights(const UiNode& parent, UI::Battle::BattleUi& hud);
/// What shows damage taken and dealt.
void AddDamageSigns(const UiNode& parent, UI::Battle::BattleUi& hud);
/// The eight slots and the health bar along the bottom.
void AddWeaponBar(const UiNode& parent);
/// The weapons within reach, right of the reticle.
void AddPickUps(const UiNode& parent);

} // namespace qv::content
