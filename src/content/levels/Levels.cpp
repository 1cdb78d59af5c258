/*
 * Registers each battle level's scene under its name, together with the game asset, and answers
 * which names are battle levels.
 */
#include "content/levels/Levels.h"

#include "content/levels/places/Places.h"
#include "gameplay/app/SceneNames.h"
#include "gameplay/battle/Game.h"
#include "gameplay/world/DestructibleEnv.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Scenes.h"

namespace qv::content {
namespace {

// The two arrays are matched by index: a new level needs its entry at the same position in both.
// RegisterLevels loops over the names alone, so a missing builder would be read past the end of
// the array.
constexpr std::string_view kLevelNames[] = {SceneNames::kOfflineLevel, "Island", "Bases", "Points"};
constexpr void (*kLevelBuilders[])() = {places::offline::Build, places::island::Build, places::bases::Build,
                                        places::points::Build};

std::shared_ptr<Game> MakeGame() {
    auto game = std::make_shared<Game>();
    game->m_destructablePoolPerf = {"Destructible scenery",
                                    [](SceneObject& root) { root.Add<DestructibleEnvPoolObj>(); }};
    return game;
}

} // namespace

void RegisterLevels() {
    Assets::Register<Game>(Game::kAssetName, MakeGame);
    for (std::size_t i = 0; i < std::size(kLevelNames); ++i)
        Scenes::Register(std::string(kLevelNames[i]), kLevelBuilders[i]);
}

std::span<const std::string_view> BattleLevels() {
    return kLevelNames;
}

bool IsBattleLevel(std::string_view name) {
    return std::ranges::count(kLevelNames, name) > 0;
}

} // namespace qv::content
