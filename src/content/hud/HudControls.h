#pragma once

#include "content/hud/HudPlaces.h"

namespace qv::content {

/// The sticks and buttons of both control schemes, and the button that leaves the aircraft.
void AddBattleControls(const UiNode& parent, UI::Battle::BattleUi& hud);

/// Makes `opener` let the player move the sticks below `controls`, with a bar on `parent` that ends the editing.
void AddStickEditing(const UiNode& parent, const UiNode& controls, const Ui<Button>& opener);

/// The choice of control schemes, about 800 by 330, for the options.
Ui<> AddControlSchemes(const UiNode& parent);

} // namespace qv::content
