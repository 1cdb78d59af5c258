/*
 * Lists the games made by players and lets the player join or create one. Loading is a chain in
 * which each step starts the next: the server list, the pings, then the open rooms, so that a row
 * can show the ping of its region. Creating and joining both make a Lobby component first, because
 * that component hears the join event and takes the player into the battle. Rows call back into
 * the dialog to ask for a password and to report a refused join.
 */
#include "ui/lobby/matchmaking/CustomGameDlg.h"

#include "platform/core/Saturated.h"
#include "platform/core/Text.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextField.h"
#include "ui/lobby/common/LobbyClient.h"
#include "ui/lobby/matchmaking/Lobby.h"

namespace qv {

using MMO::Common::EOpRet;

int CustomGameDlg::GetServerPing(std::string_view serverName) {
    constexpr int kUnlisted = 999;
    const auto& servers = LobbyClient().GameServers();
    const auto server = std::ranges::find(servers, serverName, &Reseption::GameServerInfo::name);
    return server != servers.end() ? server->ping : kUnlisted;
}

void CustomGameDlg::WhenEnabled() {
    m_enterPasswordDlg->SetActive(false);
    // Leaving the create page ends the component that would hear of the new game, so it cannot be resumed.
    OnPressBack2GameList();
    RequestServers();
}

void CustomGameDlg::EachFrame() {
    if (m_createBtn)
        m_createBtn->SetInteractable(LobbyClient().Money() >= kFee);
}

void CustomGameDlg::OnPressRefrashList() {
    m_gameList->DestroyChildren();
    RequestServers();
}

void CustomGameDlg::RequestServers() {
    m_gameListLocker->SetActive(true);
    const auto onAnswer = [this](auto&, EOpRet ret) {
        if (ret == EOpRet::SUCCESS)
            OnServersListed();
    };
    MMO::Client::Cl2Rc_GetGameServersList::SendRequest(LobbyClient(), {this, onAnswer});
}

void CustomGameDlg::OnServersListed() {
    std::vector<std::string> regions;
    for (const auto& server : LobbyClient().GameServers())
        regions.push_back(server.name);
    m_cgRegion->SetOptions(std::move(regions));
    // Stops the ping run of an earlier refresh, which would otherwise go on beside the new one and
    // request the rooms a second time.
    StopRoutines();
    StartRoutine(Lobby::CollectServersPing(this, {this, &CustomGameDlg::RefrashGamesList}));
}

void CustomGameDlg::RefrashGamesList() {
    m_gameListLocker->SetActive(true);
    const auto onAnswer = [this](auto& handler, EOpRet ret) {
        // Rows are cleared when the answer arrives, not only when the refresh is pressed, so two
        // overlapping answers cannot list the same games twice.
        m_gameList->DestroyChildren();
        if (ret != EOpRet::SUCCESS)
            return;
        for (const auto& room : MMO::Client::PresentRows(handler.Response().m_rooms))
            AddRow(room);
        m_gameListLocker->SetActive(false);
    };
    MMO::Client::Cl2Rc_GetOpenGameRooms::SendRequest(LobbyClient(), {this, onAnswer});
}

void CustomGameDlg::AddRow(const MMO::Common::Operations::SGameRoomInfo& room) {
    GameListItem& row = m_gameListItemPref.Instantiate(m_gameList.Get());
    row.m_lockIcon->SetActive(room.m_isPrivate);
    row.m_gameName->SetText(room.m_name.value_or(""));
    row.m_mapName->SetText(room.m_map.value_or(""));
    // The region is a server name, and the ping was measured by this client. A room in a region
    // that is not listed shows 999.
    row.m_ping->SetText(std::to_string(GetServerPing(room.m_region.value_or(""))));
    row.m_playersCount->SetText(fmt::format("{}/{}", room.m_player, room.m_maxPlayer));
    row.m_gameId = room.m_guid.value_or("");
    // The row calls its owner without a test, so this must be set before the row can be pressed.
    row.m_owner = this;
    row.m_locked = room.m_isPrivate;
}

void CustomGameDlg::OnPressCreateNewGame() {
    // The component must be there before the creation is requested, since it listens for the join
    // event that follows.
    Lobby::EnsureForCustomGame(m_lobby);
    m_selectGamePage->SetActive(false);
    m_createGamePage->SetActive(true);
}

void CustomGameDlg::OnPressBack2GameList() {
    // The handle is emptied as the component goes, so the next visit to the create page makes a
    // new one. With no component there is nothing to destroy.
    if (const Handle<Lobby> lobby = std::exchange(m_lobby, nullptr))
        lobby->Object().Destroy();
    m_dlgLocker->SetActive(false);
    m_selectGamePage->SetActive(true);
    m_createGamePage->SetActive(false);
}

void CustomGameDlg::OnPressExit() {
    // Goes back to the list first, so that the temporary Lobby does not outlive the closed dialog.
    OnPressBack2GameList();
    Object().SetActive(false);
}

void CustomGameDlg::OnPressTogglePrivateGame() {
    m_cgPassword->SetInteractable(m_cgIsPrivateGame->IsOn());
}

void CustomGameDlg::OnPressCreateGame() {
    Reseption::Rc& rc = LobbyClient();
    if (rc.Money() < kFee)
        return;
    // The fee leaves the shown balance at once and comes back if the lobby refuses: 25 becomes 15,
    // then 25 again.
    rc.SetMoney(rc.Money() - kFee);
    m_dlgLocker->SetActive(true);
    // Each option of this dropdown has to be a plain integer, because value() needs a successful
    // parse.
    const int maxPlayers = int(text::ParseInt(m_cgMaxPlayers->SelectedText()).value());
    // Text left in the password field is ignored while the private toggle is off.
    const std::string password = m_cgIsPrivateGame->IsOn() ? m_cgPassword->Text() : "";
    const auto onAnswer = [this](auto& handler, EOpRet ret) {
        // Only a refusal is handled here. After a success the page stays covered until the Lobby
        // component reacts to the join event.
        if (ret != EOpRet::SUCCESS || !handler.Response().m_success)
            OnCreationRefused();
    };
    MMO::Client::Cl2Rc_CreateCustomGame::SendRequest(rc, Lobby::SelectedVehicle(), maxPlayers,
                                                     m_cgRegion->SelectedText(), password, m_cgMap->SelectedText(),
                                                     {this, onAnswer});
}

// Returns the fee and uncovers the page for another try. The sum is made in double so that the
// addition itself cannot overflow.
void CustomGameDlg::OnCreationRefused() {
    // The lobby may have told another balance since, as large as it likes.
    LobbyClient().SetMoney(Saturated(double(LobbyClient().Money()) + kFee));
    m_dlgLocker->SetActive(false);
}

// Keeps the row's callback until OK is pressed; a later call replaces it. The list is covered so
// that no other row can be pressed meanwhile.
void CustomGameDlg::ShowPasswordDlg(Callback<std::string> onOk) {
    m_onPasswordOk = std::move(onOk);
    m_enterPasswordDlg->SetActive(true);
    m_gameListLocker->SetActive(true);
}

void CustomGameDlg::OnPressOkPasswordDlg() {
    m_enterPasswordDlg->SetActive(false);
    // The list stays covered here because the join now runs. Cancel uncovers it, and so does
    // OnJoinGameFauled after a refusal.
    m_onPasswordOk(m_password->Text());
}

void CustomGameDlg::OnPressCancelPasswordDlg() {
    m_enterPasswordDlg->SetActive(false);
    m_gameListLocker->SetActive(false);
}

void CustomGameDlg::OnJoinGameFauled() {
    m_gameListLocker->SetActive(false);
}

void GameListItem::OnPressJoin() {
    // Made before the password is asked for and reused on a second press, so it is listening by
    // the time the request goes out.
    Lobby::EnsureForCustomGame(m_lobby);
    if (m_locked) {
        m_owner->ShowPasswordDlg({this, [this](std::string typed) { StartRoutine(SendRequest(std::move(typed))); }});
        return;
    }
    m_owner->m_gameListLocker->SetActive(true);
    StartRoutine(SendRequest({}));
}

// The password is taken by value because the coroutine needs its own copy across the two waits.
Routine GameListItem::SendRequest(std::string password) {
    // By then a new matchmaking component listens for the join event.
    co_await Wait::NextFrame();
    co_await Wait::NextFrame();
    Join(password);
}

void GameListItem::Join(const std::string& password) {
    const auto onAnswer = [this](auto& handler, EOpRet ret) {
        if (ret != EOpRet::SUCCESS || !handler.Response().m_success)
            m_owner->OnJoinGameFauled();
    };
    MMO::Client::Cl2Rc_JoinToCustomGame::SendRequest(LobbyClient(), m_gameId, password, {this, onAnswer});
}

} // namespace qv
