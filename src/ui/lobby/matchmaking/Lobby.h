#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

#include <string>

namespace platform {
class Button;
class Label;
} // namespace platform

namespace qv {

/// The road into a battle: it reports the game servers' pings, asks the lobby for a match, connects to the server that
/// the lobby names and loads the level. For a custom game it only does the last two, and needs none of its widgets.
class Lobby final : public Component {
public:
    /// Says which names are battle levels; the lobby can send the player to no other scene.
    static void SetLevelCheck(std::function<bool(std::string_view)> isBattleLevel);
    /// Makes `slot` a component for a custom game, on an object of its own, unless it is one already.
    static void EnsureForCustomGame(Handle<Lobby>& slot);
    /// Measures every listed game server, with the probes running on `pingObj`, and then calls `success`.
    static Routine CollectServersPing(Handle<Component> pingObj, Callback<> success);
    /// Reports why, and begins the search afresh.
    static void RestartLobby(std::string_view type, std::string_view err);
    static int SelectedVehicle();

    void OnPressOpenSocialDlg();

    Handle<Label> m_findGameTimer;
    Handle<SceneObject> m_socialDlg;
    Handle<Button> m_chatButton;
    QV_REQUIRED(m_findGameTimer, m_socialDlg, m_chatButton)
    bool FromCustomGame = false;

private:
    void WhenStarted() override;
    void EachFrame() override;
    void RequestServers();
    void ReportPings();
    void RequestGame();
    void OnRequestJoinGame(const std::string& host, const std::string& level);
    void Connect(const std::string& host);
    void Game_OnConnectingResult(bool connected);

    std::string m_strLevelName;
    DateTime m_startTime;
    TaskId m_pendingConnect = TaskId::None;
    bool m_connecting = false;
    bool m_leaving = false;
};

} // namespace qv
