/*
 * Takes the player from the search to the battle. The search asks for the server list, pings the
 * servers, reports the pings and then requests a game. A join event from the lobby leads to a
 * delayed connect, and a successful connect loads the level. Trouble during the search restarts
 * the matchmaking scene, while a lost connection or a failed connect leads back to sign-in. A
 * component made for a custom game skips the search and only handles the join.
 */
#include "ui/lobby/matchmaking/Lobby.h"

#include "framework/analytics/AnalyticsManager.h"
#include "framework/web/WWWPing.h"
#include "gameplay/app/LocalStorage.h"
#include "gameplay/app/SceneNames.h"
#include "gameplay/battle/Game.h"
#include "platform/core/Log.h"
#include "platform/core/RunLocal.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/services/RemoteSettings.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Label.h"
#include "ui/lobby/common/LobbyClient.h"

namespace qv {
namespace {

// Has to be set through SetLevelCheck before the first join event, because calling an empty
// std::function throws.
RunLocal<std::function<bool(std::string_view)>> s_isBattleLevel;
/// Several components may hear one join event; only this one acts on it.
RunLocal<Handle<Lobby>> s_joiningLobby;

/// The list may have been replaced while the probe ran, so the server is looked up by its name.
void KeepBestPing(const WWWPing& probe) {
    auto& servers = LobbyClient().GameServers();
    const auto& name = std::any_cast<const std::string&>(probe.UserData);
    const auto server = std::ranges::find(servers, name, &Reseption::GameServerInfo::name);
    // A negative ping counts as not measured, so the first probe replaces it; after that only a
    // lower value does. Probes of 80, 60 and 90 on a server at -1 leave it at 60.
    if (server != servers.end() && (server->ping < 0 || probe.Ping < server->ping))
        server->ping = probe.Ping;
}

Routine PingEveryServer(Handle<Component> pingObj) {
    constexpr float kTimeLimit = 2;
    const auto& servers = LobbyClient().GameServers();
    // The vector gets its full size at once and must not grow later: the running probes work on
    // its elements, which a reallocation would move.
    std::vector<WWWPing> probes(servers.size());
    for (std::size_t i = 0; i < probes.size(); ++i) {
        probes[i].UserData = servers[i].name;
        pingObj->StartRoutine(probes[i].StartPing(servers[i].connectionString, kTimeLimit));
    }
    // The probes run side by side, so a pass lasts as long as its slowest probe. It also keeps the
    // vector alive until the last one is done.
    while (!std::ranges::all_of(probes, &WWWPing::IsDone))
        co_await Wait::NextFrame();
    std::ranges::for_each(probes, KeepBestPing);
}

// Callers set m_leaving first, so that EachFrame does not react to the disconnect made here.
void BackToSignIn() {
    Scenes::Load(SceneNames::kSignIn);
    RcClient::Instance().Disconnect();
}

} // namespace

void Lobby::SetLevelCheck(std::function<bool(std::string_view)> isBattleLevel) {
    *s_isBattleLevel = std::move(isBattleLevel);
}

void Lobby::EnsureForCustomGame(Handle<Lobby>& slot) {
    if (slot)
        return;
    slot = SceneObject::Create("TMP_Lobby").Add<Lobby>();
    // Must be set before WhenStarted runs, which would otherwise begin a search.
    slot->FromCustomGame = true;
}

Routine Lobby::CollectServersPing(Handle<Component> pingObj, Callback<> success) {
    // With a single server there is nothing to compare, so it gets 0 without a probe.
    if (LobbyClient().GameServers().size() == 1) {
        LobbyClient().GameServers().front().ping = 0;
    } else {
        const int passes = RemoteSettings::Instance().GetInt("PingIterations", 2);
        // Passes run one after another and each server keeps its best result. Three servers and
        // the default of 2 passes make six probes.
        for (int i = 0; i < passes; ++i) {
            Routine pass = PingEveryServer(pingObj);
            co_await pass;
        }
    }
    for (const auto& server : LobbyClient().GameServers())
        Log::Info("SV:{} : {}", server.name, server.ping);
    // The callback runs inside this routine, so an exception from it is caught here and becomes a
    // restart of the matchmaking scene.
    try {
        success();
    } catch (const std::exception& error) {
        RestartLobby("PingSuccess", error.what());
    }
}

void Lobby::RestartLobby(std::string_view type, std::string_view err) {
    AnalyticsManager::Instance().OnLobbyRestart(type, err);
    Scenes::Load(SceneNames::kMatchmaking);
}

int Lobby::SelectedVehicle() {
    return LocalStorage::Instance().m_selectedMech;
}

void Lobby::OnPressOpenSocialDlg() {
    m_socialDlg->SetActive(true);
}

void Lobby::WhenStarted() {
    m_startTime = Time::UtcNow();
    LobbyClient().OnRequestJoinGame.Add(this, &Lobby::OnRequestJoinGame);
    Game::Instance().OnConnectingResult.Add(this, &Lobby::Game_OnConnectingResult);
    if (!FromCustomGame)
        RequestServers();
    Analytics::Instance().CustomEvent("LobbyStart", {});
    if (LobbyClient().Group())
        AnalyticsManager::Instance().StartLobbyWithGroup();
    if (m_chatButton && !Game::IsChatEnable())
        m_chatButton->Object().SetActive(false);
}

void Lobby::EachFrame() {
    constexpr double kLongestSearchMinutes = 5;
    // A component made for a custom game has no timer label and no search to limit. Once m_leaving
    // is set, the way out is decided and a restart must not interfere.
    if (FromCustomGame || m_leaving)
        return;
    // A restart must not win over the way back to the sign-in screen, or the search would wait on no connection.
    if (LobbyClient().ConnectState() == ERcConnectState::DISCONNECT) {
        Scenes::Load(SceneNames::kSignIn);
        return;
    }
    const TimeSpan elapsed = Time::UtcNow() - m_startTime;
    // After 65 seconds the label reads 01:05.
    m_findGameTimer->SetText(fmt::format("{:02}:{:02}", elapsed.Minutes(), elapsed.Seconds()));
    if (elapsed.TotalMinutes() > kLongestSearchMinutes)
        RestartLobby("Timer", "no");
}

void Lobby::RequestServers() {
    const auto onAnswer = [this](auto&, Net::EOpRet ret) {
        if (ret == Net::EOpRet::SUCCESS)
            StartRoutine(CollectServersPing(this, {this, &Lobby::ReportPings}));
        else
            RestartLobby("GetGameServersList", ToString(ret));
    };
    Net::Cl2Rc_GetGameServersList::SendRequest(LobbyClient(), {this, onAnswer});
}

void Lobby::ReportPings() {
    Dictionary<std::string, int> pings;
    for (const auto& server : LobbyClient().GameServers())
        pings[server.name] = server.ping;
    // The game is requested only after the lobby has answered the ping report, whatever the result
    // of that answer.
    Net::Cl2Rc_UpdateGameServersInfo::SendRequest(LobbyClient(), std::move(pings),
                                                  {this, [this](auto&, Net::EOpRet) { RequestGame(); }});
}

void Lobby::RequestGame() {
    Net::GameRequest::SendRequest(LobbyClient(), SelectedVehicle());
    LocalStorage::Instance().Save();
}

void Lobby::OnRequestJoinGame(const std::string& host, const std::string& level) {
    constexpr float kServerStartTime = 2;
    if (*s_joiningLobby && *s_joiningLobby != this)
        return;
    *s_joiningLobby = this;
    Log::Info("OnRequestJoinGame LEVEL:{}  HOST:{}", level, host);
    // The level name is later loaded as a scene, so a name the check does not know ends the join
    // here.
    if (!(*s_isBattleLevel)(level)) {
        Log::Error("The lobby named \"{}\", which is no battle level.", level);
        m_leaving = true;
        BackToSignIn();
        return;
    }
    m_strLevelName = level;
    // A repeated join event replaces the connect still waiting, so only the latest host is used.
    Cancel(m_pendingConnect);
    // Leaves the battle server time to start. The host is captured by copy because the reference
    // may be gone when the call runs.
    m_pendingConnect = CallAfter(kServerStartTime, [this, host] { Connect(host); });
}

void Lobby::Connect(const std::string& host) {
    GameSettings settings;
    settings.SetServerAddress(host);
    // Set before Init, so that a result arriving during that call is not ignored.
    m_connecting = true;
    Game::Instance().Init(std::move(settings));
}

void Lobby::Game_OnConnectingResult(bool connected) {
    // Each Lobby component hears this signal, but only the one that called Connect may act on it.
    if (!m_connecting)
        return;
    Log::Info("Game_OnConnectingResult LOAD_LEVEL:{} - Connected:{}", m_strLevelName, connected ? "True" : "False");
    // Stops EachFrame for both outcomes, so that it neither restarts the search nor writes the
    // time over the loading text.
    m_leaving = true;
    if (!connected) {
        BackToSignIn();
        return;
    }
    // The label is empty when the component was made for a custom game.
    if (m_findGameTimer)
        m_findGameTimer->SetText("Loading...");
    Scenes::Load(m_strLevelName);
}

} // namespace qv
