/*
 * Handles requests between players: pop-ups for incoming ones, a player's card and a search for
 * outgoing ones. The two pop-ups share one flow, in which the base class shows the request and
 * remembers its sender, while the derived class picks the event to listen to and the message that
 * accepts. The card and the search send a query and fill themselves in the answer's callback,
 * which has to allow for the user having moved on meanwhile.
 */
#include "ui/lobby/social/FriendRequests.h"

#include "gameplay/battle/Game.h"
#include "platform/core/Text.h"
#include "ui/lobby/common/LobbyClient.h"
#include "ui/lobby/common/LocalizedText.h"

namespace qv {

// Hides before subscribing, so that a request's fade starts from an invisible box.
void RequestMessageBox::WhenStarted() {
    m_fade->Hide();
    Subscribe();
}

// A newer request replaces both the id and the name, so OK answers the player whose name is on
// show.
void RequestMessageBox::Show(int accountId, std::string_view name) {
    m_id = accountId;
    m_frienName->SetText(OneLine(name));
    m_fade->FadeIn();
}

void RequestMessageBox::OnPressOk() {
    Accept(m_id);
    m_fade->Hide();
}

void FriendRequestMessageBox::Subscribe() {
    LobbyClient().OnAddFriendRequest.Add(
        this, [this](const auto& request) { Show(request.m_senderAccId, request.m_senderName.value_or("")); });
}

void FriendRequestMessageBox::Accept(int accountId) {
    MMO::Client::Cl2Rc_AddFriendSuccess::SendRequest(LobbyClient(), accountId);
}

void GroupRequestMessageBox::Subscribe() {
    LobbyClient().OnGroupRequest.Add(
        this, [this](const auto& request) { Show(request.m_accId, request.m_name.value_or("")); });
}

void GroupRequestMessageBox::Accept(int accountId) {
    MMO::Client::Cl2Rc_AddToGroupSuccess::SendRequest(LobbyClient(), accountId);
}

void UserInfoDlg::Open(int accountId) {
    using MMO::Client::Cl2Rc_GetUserInfo;
    // Drops a pending reactivation of the add button. Without this, a friend request sent from one
    // card could bring up the button on the next card within five seconds, even for an offline
    // player.
    CancelCalls();
    Id = accountId;
    // Has to come before SetWait, which shows the add button according to Online.
    Online = false;
    SetWait(true);
    Object().SetActive(true);

    const auto onAnswer = [this, accountId](Cl2Rc_GetUserInfo::Handler& handler, MMO::Common::EOpRet result) {
        // Ignores a late answer for an earlier card: if 7 was opened and then 9, the answer for 7
        // finds Id at 9 and changes nothing.
        if (accountId != Id)
            return;
        if (result != MMO::Common::EOpRet::SUCCESS)
            return OnPressExit();
        const auto& info = handler.Response();
        Online = info.m_online;
        m_name->SetText(OneLine(info.m_name.value_or("")));
        m_level->SetText(Game::Xp2LevelName(info.m_xp));
        m_online->SetText(Online ? LocalizedText::GetText("LABLE.ONLINE") : "");
        SetWait(false);
    };
    Cl2Rc_GetUserInfo::SendRequest(LobbyClient(), accountId, {this, onAnswer});
}

void UserInfoDlg::SetWait(bool wait) {
    m_wait->SetActive(wait);
    m_complite->SetActive(!wait);
    m_buttonAddFriend->SetActive(Online);
}

// The button comes back after five seconds whatever the other player does, which spaces out
// repeated requests.
void UserInfoDlg::OnPressAddToFriend() {
    constexpr float kPauseBetweenRequests = 5;
    m_buttonAddFriend->SetActive(false);
    MMO::Client::Cl2Rc_TryAddFriend::SendRequest(LobbyClient(), Id);
    CallAfter(kPauseBetweenRequests, &UserInfoDlg::ActivateAddFriendButton);
}

void FindFriendDlg::OnPressFind() {
    using MMO::Client::Cl2Rc_FindFriend;
    constexpr std::size_t kShortestSearch = 3;
    const std::string name = m_input->Text();
    // Measured by Length16, not in bytes: "ab" gives 2 and shows the hint, "abc" gives 3 and is
    // sent.
    const bool tooShort = text::Length16(name) < kShortestSearch;
    m_results->DestroyChildren();
    m_nobodyFound->SetActive(false);
    m_tooShort->SetActive(tooShort);
    if (tooShort)
        return;

    const auto onAnswer = [this](Cl2Rc_FindFriend::Handler& handler, MMO::Common::EOpRet result) {
        // A failed search leaves the list empty without claiming that nobody was found.
        if (result != MMO::Common::EOpRet::SUCCESS)
            return;
        const auto& found = handler.Response().m_arNames;
        // Cleared again because two searches can be under way at once; otherwise the rows of both
        // answers would pile up. The hint is hidden for a like reason, as a short text may have
        // been tried meanwhile.
        m_results->DestroyChildren();
        m_tooShort->SetActive(false);
        m_nobodyFound->SetActive(!found || found->empty());
        if (found)
            for (const auto& [accountId, foundName] : *found)
                AddResult(accountId, foundName.value_or(""));
    };
    Cl2Rc_FindFriend::SendRequest(LobbyClient(), name, {this, onAnswer});
}

void FindFriendDlg::AddResult(int accountId, std::string_view name) {
    FindFriendItem& item = m_itemPref.Instantiate(m_results.Get());
    item.AccId = accountId;
    item.m_name->SetText(OneLine(name));
}

} // namespace qv
