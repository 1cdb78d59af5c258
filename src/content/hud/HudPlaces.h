#pragma once

#include "content/ui/Ui.h"
#include "ui/battle/hud/BattleUi.h"

namespace qv::content {

/// Where the parts of the heads-up display go. Each place is empty and has its final size; apart from `minimap` none
/// stops pointers, so a drag that misses every control turns the camera.
struct HudPlaces {
    /// For its fields, such as the large map's.
    Handle<UI::Battle::BattleUi> battleUi;
    /// The whole screen, behind everything else: for what follows things in the world.
    Ui<> labels;

    // These are shown from the arrival of the player's avatar to its result.

    /// 176 square in the top right corner. A press on it opens the large map.
    Ui<> minimap;
    /// 340 by 150, left of the minimap; rows keep to its right side.
    Ui<> killFeed;
    /// 560 by 48 at the top. The timer takes the middle 120, which leaves 220 for each team.
    Ui<> teamScores;
    /// A centred row below the scores, 64 high.
    Ui<StackLayout> capturePoints;

    // These stay after the result, for a player who watches its group.

    /// Right of the menu button, with room for three glass buttons of 56.
    Ui<StackLayout> buttons;
    /// 400 by 170 at the left, below the buttons.
    Ui<> popUps;
    /// The whole screen, over the controls and under the menu: for the large map, the chat and other windows.
    Ui<> windows;
};

} // namespace qv::content
