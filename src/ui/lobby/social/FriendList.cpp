/*
 * Turns the account's friend data into rows and ties them to one shared chat view. The list builds
 * its rows once at start, then changes them through OnChangeFriendState, which serves both the
 * lobby's events and the answer to a removal. Rows and the friends button read unread messages
 * from the lobby client by polling. Pressing a row makes it the list's selection, on which the
 * remove, invite and close buttons then act.
 */
#include "ui/lobby/social/FriendList.h"

#include "gameplay/battle/Game.h"
#include "ui/lobby/common/LobbyClient.h"
#include "ui/lobby/social/SocialCommon.h"

#include <fmt/format.h>

#include <algorithm>

namespace qv {

// A clan id of 0 counts as a clan; a negative one sends no request. Once the clan's data is there,
// enabling the page again asks nothing.
void SocialDlg::WhenEnabled() {
    m_channels->SetActive(Game::IsChatEnable());
    m_chat->SetActive(Game::IsChatEnable());
    // The login tells only the clan's id, not its channel.
    if (Reseption::Rc& lobby = LobbyClient(); lobby.ClanId() >= 0 && !lobby.ClanInfo())
        MMO::Client::Cl2Rc_GetClanInfo::SendRequest(lobby, lobby.ClanId());
}

// Keeps the name as received for opening the chat channel, while the label gets the one-line form.
void FriendListItem::Init(int id, std::string name, FriendList& owner) {
    m_id = id;
    m_friendName = std::move(name);
    m_owner = owner;
    m_name->SetText(OneLine(m_friendName));
}

void FriendListItem::SetOnline(bool online) {
    m_bIsOnline = online;
    m_online->SetActive(online);
    m_offline->SetActive(!online);
}

void FriendListItem::OnPress() {
    m_owner->CurrSelected = this;
    m_owner->m_chatView->OpenChannel(EChatMessageType::ePRIVATE, m_id, m_friendName);
    m_owner->m_chatView->Object().SetActive(true);
}

// Asks the chat view instead of keeping a flag, so the row stays right when another row or button
// changes what the chat shows.
bool FriendListItem::IsOpen() const {
    return m_owner->m_chatView->Shows(EChatMessageType::ePRIVATE, m_id);
}

void FriendListItem::Close() {
    if (IsOpen())
        m_owner->m_chatView->Object().SetActive(false);
}

// Polls each frame, so neither opening a conversation nor a new message has to notify the row.
void FriendListItem::LateFrame() {
    const bool open = IsOpen();
    m_active->SetActive(open);
    m_noactive->SetActive(!open);
    m_noReadedMsg->SetActive(LobbyClient().NotReadedMessages().contains(m_id));
}

void FriendList::WhenStarted() {
    for (const Reseption::FriendInfo& info : LobbyClient().Friends())
        AddRow(info.id, info.name, info.online);
    LobbyClient().OnChangeFriendState.Add(this, &FriendList::OnChangeFriendState);
    UpdateSort();
}

void FriendList::AddRow(int id, std::string name, bool online) {
    FriendListItem& row = m_friendListItemPref.Instantiate(m_content.Get());
    row.Init(id, std::move(name), *this);
    row.SetOnline(online);
}

std::vector<FriendListItem*> FriendList::Rows() const {
    std::vector<FriendListItem*> rows = m_content->GetAllInChildren<FriendListItem>();
    // A destroyed row can still be among the children for a while. Left in, it could be found
    // again by its id and updated in place of a new row.
    std::erase_if(rows, [](const FriendListItem* row) { return row->Object().IsDoomed(); });
    return rows;
}

// Moves the online rows to the front and keeps their order among themselves. With A offline, B
// online, C offline and D online, B gets index 0 and D index 1, giving B, D, A, C. Rows() returns
// a copy of the list, so moving children does not disturb the loop.
void FriendList::UpdateSort() {
    int place = 0;
    for (FriendListItem* row : Rows())
        if (row->Online())
            row->Object().SetSiblingIndex(place++);
}

void FriendList::OnChangeFriendState(const MMO::Common::Events::Rc2Cl_ChangeFriendState& state) {
    const std::vector<FriendListItem*> rows = Rows();
    const auto found = std::ranges::find(rows, state.m_friendId, &FriendListItem::Id);
    // An unknown id gets a row if it is now a friend; the end of an unknown friendship is ignored.
    if (found == rows.end()) {
        if (state.m_friend)
            AddRow(state.m_friendId, state.m_name.value_or(""), state.m_online);
        return;
    }

    FriendListItem& row = **found;
    if (!state.m_friend) {
        row.Object().Destroy();
    } else if (row.Online() != state.m_online) {
        row.SetOnline(state.m_online);
        UpdateSort();
    }
    row.Close();
}

void FriendList::OnPressRemoveFriend() {
    using MMO::Client::Cl2Rc_DeleteFriend;
    m_chatView->Object().SetActive(false);
    if (!CurrSelected)
        return;
    // The row goes when the lobby confirms the removal, by feeding a made-up "no longer a friend"
    // state into the usual handler. If the lobby also sends its own event, the second one finds no
    // row and does nothing.
    const auto onAnswer = [this](Cl2Rc_DeleteFriend::Handler& handler, MMO::Common::EOpRet result) {
        if (result == MMO::Common::EOpRet::SUCCESS && handler.Response().m_success)
            OnChangeFriendState({handler.Response().m_friendId, false, false, ""});
    };
    Cl2Rc_DeleteFriend::SendRequest(LobbyClient(), CurrSelected->Id(), {this, onAnswer});
}

void FriendList::OnPressInviteToBattle() {
    if (CurrSelected)
        MMO::Client::Cl2Rc_TryAddToGroup::SendRequest(LobbyClient(), CurrSelected->Id());
}

void FriendList::OnPressCloseSelection() {
    if (CurrSelected)
        CurrSelected->Close();
}

// Counts anew each frame; with three friends, one of them online, the label reads "Friends online:
// 1/3".
void FriendsDlg::EachFrame() {
    const auto& friends = LobbyClient().Friends();
    const auto online = std::ranges::count(friends, true, &Reseption::FriendInfo::online);
    m_onlineStatus->SetText(fmt::format("Friends online: {}/{}", online, friends.size()));
    m_unreadableMessage->SetActive(!LobbyClient().NotReadedMessages().empty());
}

} // namespace qv
