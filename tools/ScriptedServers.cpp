// Runs the tests' scripted lobby and game server by hand, for looking at the online screens. Nothing is kept from
// one run to the next.

#include "content/Content.h"
#include "content/levels/Levels.h"
#include "gameplay/app/SceneNames.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScriptedGameServer.h"
#include "support/ScriptedLobby.h"
#include "support/matches/Match.h"

#include <csignal>

namespace {

using namespace qv;
using namespace qv::test;

constexpr const char* kUsage = "Usage: quorvane-scripted-servers [ADDRESS [LEVEL]]\n"
                               "  ADDRESS  a loopback address to listen on (default 127.0.0.1)\n"
                               "  LEVEL    where a game request leads: Island (the default), Bases or Points\n";

/// Only a client that is offered several game servers pings them, and it does so on port 80, which needs privileges.
std::unique_ptr<LoopbackHttpServer> TryServePings(ScriptedLobby& lobby) {
    try {
        auto http = std::make_unique<LoopbackHttpServer>(lobby.Address(), 80);
        http->Serve("/ping.txt", "ok");
        lobby.gameServers.Add("America", lobby.Address());
        return http;
    } catch (const std::exception&) {
        Log::Info("Port 80 is not available: offering one region, which needs no ping.");
        return nullptr;
    }
}

/// Like the real lobby, announces a battle reward once the player has left the game server, so that the main
/// screen shows its reward panel on the way back.
void OfferRewardAfterBattle(ScriptedGameServer& game, ScriptedLobby& lobby, int battle) {
    game.After(1, [&game, &lobby, battle] {
        if (game.HasClient())
            return OfferRewardAfterBattle(game, lobby, battle);
        lobby.OfferReward({"battle-" + std::to_string(battle), 300, 2, 40, 0});
    });
}

/// A custom game may lead to another level than a game request: the server follows, long before the client has
/// loaded that level and entered it.
void FollowSentLevel(ScriptedGameServer& game, const ScriptedLobby& lobby) {
    constexpr float kCheckEvery = 0.1f;
    game.After(kCheckEvery, [&game, &lobby] {
        const std::string& level = lobby.sentLevel;
        if (content::IsBattleLevel(level) && level != SceneNames::kOfflineLevel && level != Scenes::CurrentName())
            Scenes::Load(level);
        FollowSentLevel(game, lobby);
    });
}

/// The levels with a mode are loaded here too, so that the bots know the ground.
void ScriptMatch(ScriptedGameServer& game, ScriptedLobby& lobby) {
    game.onEntered.Add([&, battles = 0]() mutable {
        game.SetProperties(game.kPlayer, {{"name", lobby.account.name}});
        OfferRewardAfterBattle(game, lobby, ++battles);
    });
    if (content::IsBattleLevel(lobby.levelName) && lobby.levelName != SceneNames::kOfflineLevel) {
        content::RegisterContent();
        Scenes::Load(lobby.levelName);
        ScriptLevelMatch(game);
        FollowSentLevel(game, lobby);
    } else {
        ScriptDemoMatch(game);
    }
}

void Serve(Engine& engine, const std::vector<std::string>& arguments) {
    ScriptedLobby lobby(arguments.empty() ? "127.0.0.1" : arguments[0]);
    if (arguments.size() > 1)
        lobby.levelName = arguments[1];
    ScriptedGameServer game(lobby.Address());
    ScriptMatch(game, lobby);
    const auto http = TryServePings(lobby);
    Log::Info("Lobby and game server listening on {}.", lobby.Address());
    engine.Run();
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() > 2 || (!arguments.empty() && !arguments[0].starts_with("127."))) {
        fmt::print(stderr, kUsage);
        return 2;
    }
    for (const int signal : {SIGTERM, SIGINT})
        std::signal(signal, [](int) { Engine::RequestQuit(); });

    Engine engine;
    try {
        Serve(engine, arguments);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorvane-scripted-servers: {}\n", error.what());
        return 1;
    }
}
