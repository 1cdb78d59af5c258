/*
 * Runs the clan window: the list of top clans, the player's own clan with its members, and the
 * dialog that creates one. The two pages ask the lobby for data when they are enabled, and once an
 * answer comes they draw from what the lobby client holds, not from the answer itself. Lists are
 * destroyed and rebuilt as a whole. Kicking a member and leaving the clan are the same request
 * with different account ids.
 */
#include "ui/lobby/social/ClanDlg.h"

#include "ui/lobby/common/LobbyClient.h"
#include "ui/lobby/social/SocialCommon.h"

#include <fmt/format.h>

namespace qv {
namespace {

using ClanError = MMO::Client::Cl2Rc_TryCreateClan::ErrCode;

std::optional<std::string_view> RefusalText(ClanError code) {
    switch (code) {
    case ClanError::UNKNOWN_ERR: return "Unknown error!:( Relogin or try later.";
    case ClanError::INVALID_NAME: return "Invalid symbol in NAME!";
    case ClanError::INVALID_SHORT_NAME: return "Invalid symbol in SHORT NAME!";
    case ClanError::DUBLICATE_NAME: return "A clan with that NAME already exists!";
    case ClanError::DUBLICATE_SHORT_NAME: return "A clan with that SHORT NAME already exists!";
    case ClanError::USER_NOT_VIP: return "You Not VIP!";
    // Covers OK and any code without a text here; the caller then leaves the error label as it is.
    default: return std::nullopt;
    }
}

/// A completion that calls `method` after a successful answer only.
template <class Operation, class Owner>
typename Operation::Completion WhenAnswered(Owner* owner, void (Owner::*method)()) {
    // After a failed request the method is not called, so the page keeps showing what it had.
    return {owner, [owner, method](auto&, MMO::Common::EOpRet result) {
                if (result == MMO::Common::EOpRet::SUCCESS)
                    (owner->*method)();
            }};
}

} // namespace

void ClanDlg::WhenEnabled() {
    // Zero is a valid clan id; only negative ones mean no clan. The window opens on the top clans
    // in either case, and just one of the two buttons can be pressed.
    const bool inClan = LobbyClient().ClanId() >= 0;
    ShowOwnClan(false);
    m_myClanBtn->SetInteractable(inClan);
    m_createClanBtn->SetInteractable(!inClan);
}

void ClanDlg::ShowOwnClan(bool own) {
    m_myClanPage->SetActive(own);
    m_topClansPage->SetActive(!own);
}

void CreateClanDlg::SetWaiting(bool waiting) {
    // Blocks the form until the answer comes, so a second press cannot send a second request.
    m_group->SetInteractable(!waiting);
    m_group->SetAlpha(waiting ? 0.5f : 1);
    m_waiter->SetActive(waiting);
}

void CreateClanDlg::OnPressCreateClan() {
    using MMO::Client::Cl2Rc_TryCreateClan;
    SetWaiting(true);
    const auto onAnswer = [this](Cl2Rc_TryCreateClan::Handler& handler, MMO::Common::EOpRet result) {
        // Comes before any return, so that a failed request unlocks the form too.
        SetWaiting(false);
        if (result != MMO::Common::EOpRet::SUCCESS)
            return;
        // The result above only says whether the request went through; this code is the lobby's
        // verdict. OK closes the dialog, while INVALID_NAME, for example, keeps it open and shows
        // its text.
        const auto code = ClanError(handler.Response().m_retCode);
        if (code == ClanError::OK)
            Object().SetActive(false);
        else if (const auto refusal = RefusalText(code))
            m_err->SetText(*refusal);
    };
    Cl2Rc_TryCreateClan::SendRequest(LobbyClient(), m_clanName->Text(), m_clanShortName->Text(), {this, onAnswer});
}

void MembersListItem::OnPressKick() {
    // Nothing enables this button again; the rebuilt list brings a new row instead.
    m_kick->SetInteractable(false);
    Parent->Kick(Id);
}

void MembersList::Kick(int memberId) {
    // Runs whatever the result was, because a refused kick also needs a redraw to give the row a
    // working button. The clan is asked for again first, so that the redraw uses its current
    // members.
    const auto refresh = [this](auto&, auto) {
        // A leader who has removed itself has no clan left to ask about.
        if (LobbyClient().ClanId() < 0)
            return UpdateList();
        MMO::Client::Cl2Rc_GetClanInfo::SendRequest(LobbyClient(), LobbyClient().ClanId(),
                                                    {this, [this](auto&, auto) { UpdateList(); }});
    };
    MMO::Client::Cl2Rc_KickFromClan::SendRequest(LobbyClient(), memberId, LobbyClient().ClanId(), {this, refresh});
}

void MembersList::UpdateList() {
    // Done before the check, so that without a clan the list ends up empty instead of keeping old
    // rows.
    Object().DestroyChildren();
    const auto& clan = LobbyClient().ClanInfo();
    if (!clan)
        return;
    int count = 0;
    for (const auto& member : MMO::Client::PresentRows(clan->m_members)) {
        MembersListItem& row = m_memListPref.Instantiate(&Object());
        row.Id = member.m_id;
        row.Parent = this;
        row.m_name->SetText(OneLine(member.m_name.value_or("")));
        row.m_online->SetText(LocalDateAndTime(member.m_onlineUtf));
        row.m_kick->Object().SetActive(LobbyClient().IsClanLeader());
        // The count is raised first, so the rows are numbered from 1.
        StripeRow(row.Object(), ++count);
    }
}

void MyClanInfo::WhenEnabled() {
    using MMO::Client::Cl2Rc_GetClanInfo;
    if (LobbyClient().ClanId() >= 0)
        Cl2Rc_GetClanInfo::SendRequest(LobbyClient(), LobbyClient().ClanId(),
                                       WhenAnswered<Cl2Rc_GetClanInfo>(this, &MyClanInfo::ShowClan));
}

void MyClanInfo::ShowClan() {
    // Called before the check because it also clears the list when there is no clan. The info
    // text, in contrast, keeps its last content then.
    m_members->UpdateList();
    const auto& clan = LobbyClient().ClanInfo();
    if (!clan)
        return;
    // Stays empty when no listed member has the leader's id or the leader has no name.
    std::string leader;
    for (const auto& member : MMO::Client::PresentRows(clan->m_members))
        if (member.m_id == clan->m_leaderId)
            leader = member.m_name.value_or("");
    m_info->SetText(
        fmt::format("{}    Level: 1\nRespect: {}\nLeader: {}", clan->m_name.value_or(""), clan->m_score, leader));
}

void MyClanInfo::OnPressLeave() {
    // Leaving is a kick aimed at the player's own account. No completion is given: the window
    // closes without waiting for the answer.
    MMO::Client::Cl2Rc_KickFromClan::SendRequest(LobbyClient(), LobbyClient().AccountId(), LobbyClient().ClanId());
    m_parent->OnPressExit();
}

void TopClansView::WhenEnabled() {
    using MMO::Client::Cl2Rc_GetTopClans;
    Cl2Rc_GetTopClans::SendRequest(LobbyClient(), WhenAnswered<Cl2Rc_GetTopClans>(this, &TopClansView::ShowClans));
}

void TopClansView::ShowClans() {
    Object().DestroyChildren();
    int count = 0;
    // Reached only through WhenAnswered, after a successful answer; value() counts on the list
    // being there.
    for (const auto& clan : LobbyClient().TopClans().value()) {
        TopClansViewItem& row = m_listItem.Instantiate(&Object());
        // The position is simply the place in the received order, starting at 1; nothing is sorted
        // here. The stripe below uses the same, already raised count.
        row.m_position->SetText(std::to_string(++count));
        row.m_name->SetText(OneLine(clan.m_name.value_or("")));
        row.m_mambers->SetText(std::to_string(clan.m_members));
        row.m_respect->SetText(std::to_string(clan.m_score));
        StripeRow(row.Object(), count);
    }
}

} // namespace qv
