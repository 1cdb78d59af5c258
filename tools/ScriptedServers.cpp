// Runs the tests' scripted lobby and game server by hand, for looking at the online screens. The two share one
// account, which holds a weapon of every kind; nothing is kept from one run to the next.

#include "content/Content.h"
#include "content/levels/Levels.h"
#include "gameplay/app/SceneNames.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScriptedGameServer.h"
#include "support/ScriptedLobby.h"
#include "support/SharedAccount.h"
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
    ShareAccount(lobby, game);
    if (content::IsBattleLevel(lobby.levelName) && lobby.levelName != SceneNames::kOfflineLevel) {
        content::RegisterContent();
        Scenes::Load(lobby.levelName);
        ScriptLevelMatch(game);
        FollowSentLevel(game, lobby);
    } else {
        ScriptDemoMatch(game);
    }
}

/// Beside the consumables, which fill the other kinds, a weapon for each kind of slot that has none.
void StockWeapons(ScriptedLobby& lobby) {
    constexpr int kCarbine = 45, kHandCannon = 17, kMachete = 26;
    for (const int weaponId : {kCarbine, kHandCannon, kMachete})
        lobby.GiveWeapon(weaponId, 1);
}

void Serve(Engine& engine, const std::vector<std::string>& arguments) {
    ScriptedLobby lobby(arguments.empty() ? "127.0.0.1" : arguments[0]);
    StockWeapons(lobby);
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
