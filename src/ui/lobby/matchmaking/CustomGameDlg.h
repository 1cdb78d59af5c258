#pragma once

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace platform {
class Button;
class Dropdown;
class Label;
class TextField;
class Toggle;
} // namespace platform

namespace qv::MMO::Common::Operations {
struct SGameRoomInfo;
}

namespace qv {

class GameListItem;
class Lobby;

/// The main screen's dialog that lists the games made by players, joins one or creates a new one.
class CustomGameDlg final : public Component {
public:
    /// What creating a game costs, in money.
    static constexpr int kFee = 10;

    /// 999 for a server that is not listed.
    static int GetServerPing(std::string_view serverName);

    void OnPressRefrashList();
    void OnPressCreateNewGame();
    void OnPressBack2GameList();
    void OnPressExit();
    void OnPressTogglePrivateGame();
    void OnPressCreateGame();
    void OnPressOkPasswordDlg();
    void OnPressCancelPasswordDlg();

    // For the rows.
    void ShowPasswordDlg(Callback<std::string> onOk);
    void OnJoinGameFauled();

    Handle<SceneObject> m_selectGamePage;
    Template<GameListItem> m_gameListItemPref;
    Handle<SceneObject> m_gameList;
    /// Covers the list while it loads or a join runs.
    Handle<SceneObject> m_gameListLocker;

    Handle<SceneObject> m_createGamePage;
    Handle<Dropdown> m_cgMap;
    Handle<Dropdown> m_cgMaxPlayers;
    Handle<Dropdown> m_cgRegion;
    Handle<Toggle> m_cgIsPrivateGame;
    Handle<TextField> m_cgPassword;
    /// Covers the create page while a creation runs.
    Handle<SceneObject> m_dlgLocker;
    /// Optional; looks disabled while the account cannot pay the fee.
    Handle<Button> m_createBtn;

    Handle<SceneObject> m_enterPasswordDlg;
    Handle<TextField> m_password;
    QV_REQUIRED(m_selectGamePage, m_gameListItemPref, m_gameList, m_gameListLocker, m_createGamePage, m_cgMap,
                m_cgMaxPlayers, m_cgRegion, m_cgIsPrivateGame, m_cgPassword, m_dlgLocker, m_enterPasswordDlg,
                m_password)

private:
    void WhenEnabled() override;
    void EachFrame() override;
    void RequestServers();
    void OnServersListed();
    void RefrashGamesList();
    void AddRow(const MMO::Common::Operations::SGameRoomInfo& room);
    void OnCreationRefused();

    Handle<Lobby> m_lobby;
    Callback<std::string> m_onPasswordOk;
};

/// One open game in the dialog's list.
class GameListItem final : public Component {
public:
    void OnPressJoin();

    Handle<SceneObject> m_lockIcon;
    Handle<Label> m_gameName;
    Handle<Label> m_mapName;
    Handle<Label> m_playersCount;
    Handle<Label> m_ping;

    std::string m_gameId;
    /// Set by the dialog when it lists the game.
    Handle<CustomGameDlg> m_owner;
    QV_REQUIRED(m_lockIcon, m_gameName, m_mapName, m_playersCount, m_ping)
    bool m_locked = false;

private:
    Routine SendRequest(std::string password);
    void Join(const std::string& password);

    Handle<Lobby> m_lobby;
};

} // namespace qv
