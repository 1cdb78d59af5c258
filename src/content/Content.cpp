/*
 * Connects the game's scenes, battle assets and levels to the engine by handing over builders
 * under their names, and gives the lobby IsBattleLevel as its test of a level.
 */
#include "content/Content.h"

#include "content/battle/BattleAssets.h"
#include "content/levels/Levels.h"
#include "content/screens/main/MainScreen.h"
#include "content/screens/matchmaking/MatchmakingScreen.h"
#include "content/screens/signin/SignInScreen.h"
#include "gameplay/app/SceneNames.h"
#include "platform/scene/Scenes.h"

namespace qv::content {

void RegisterContent() {
    Scenes::Register(SceneNames::kSignIn, BuildSignInScene);
    Scenes::Register(SceneNames::kMain, BuildMainScene);
    Scenes::Register(SceneNames::kMatchmaking, BuildMatchmakingScene);
    RegisterBattleAssets();
    RegisterLevels();
    Lobby::SetLevelCheck(IsBattleLevel);
}

} // namespace qv::content
