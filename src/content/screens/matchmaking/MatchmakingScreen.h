#pragma once

#include "content/ui/Ui.h"
#include "ui/lobby/matchmaking/Lobby.h"

namespace qv::content {

/// The search screen under construction, for those who add to it.
struct MatchmakingScreen {
    Handle<Lobby> lobby;
    /// A row in the bottom left corner, for icon buttons of 72 by 72.
    Ui<StackLayout> socialBar;
    /// As large as the screen, and over everything else.
    Ui<> dialogs;
};

/// The scene in which the player waits for a match.
void BuildMatchmakingScene();

} // namespace qv::content
