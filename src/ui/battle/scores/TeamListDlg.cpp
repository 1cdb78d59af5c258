/*
 * Show starts a fade and, when opening, activates the object, which sets KeepCurrent going. That
 * routine refills the lists every half second from the session's avatars, and Fill reuses the rows
 * that it finds. The fade and the refresh are separate routines, so cancelling a fade leaves the
 * refresh running.
 */
#include "ui/battle/scores/TeamListDlg.h"

#include "gameplay/battle/Game.h"
#include "gameplay/rules/GameRules.h"

namespace qv {
namespace {

using Net::Items::AvatarItem;

constexpr float kBoardFadePeriod = 0.05f;
constexpr float kBoardFadeStep = 0.1f;
constexpr float kBoardRefreshPeriod = 0.5f;

std::vector<const AvatarItem*> Standings(const Net::NetGame& session, bool ownTeam) {
    std::vector<const AvatarItem*> players;
    for (const Net::ItemPtr& item : session.Items().OfType(EItemType::Avatar)) {
        const auto* avatar = dynamic_cast<const AvatarItem*>(item.get());
        // The caller must have checked that the session has an avatar, as Fill does.
        if (avatar && !avatar->IsServerAiUser() && ownTeam == (avatar->Team() == session.Avatar()->Team()))
            players.push_back(avatar);
    }
    std::ranges::sort(players, {}, [](const AvatarItem* player) {
        // Kills are negated to sort downwards, deaths sort upwards: 5 kills with 2 deaths come
        // before 5 with 3, and both before 4 with 0. The id settles ties, so equal players do not
        // swap lines between refreshes.
        return std::tuple(-std::int64_t(player->KillsStats()), player->DeathStats(), player->Id());
    });
    return players;
}

} // namespace

void TeamListDlg::Show(bool bShow) {
    const GameRules* rules = Game::Instance().Rules();
    // Settled before the object is activated, because KeepCurrent reads it to decide whether to
    // fill the second list.
    m_enamyTeam->SetActive(rules && rules->HaveEnamyTeam());
    if (bShow)
        Object().SetActive(true);
    // Two fades in opposite directions would cancel out for ever.
    Cancel(m_fade);
    m_fade = StartRoutine(Fade(bShow));
}

Routine TeamListDlg::Fade(bool in) {
    do {
        co_await Wait::Seconds(kBoardFadePeriod);
        // Steps from the present alpha, so a fade reversed halfway goes on without a jump. The
        // loop stops within one step of its goal: from 0 it climbs to about 0.9, and the exact 1
        // is set afterwards.
        m_group->SetAlpha(m_group->Alpha() + (in ? kBoardFadeStep : -kBoardFadeStep));
    } while (in ? m_group->Alpha() < 1 - kBoardFadeStep : m_group->Alpha() > kBoardFadeStep);

    if (in)
        m_group->SetAlpha(1);
    else
        Object().SetActive(false);
}

Routine TeamListDlg::KeepCurrent() {
    for (;;) {
        Fill(*m_myTeamList, true);
        if (m_enamyTeam->IsActive())
            Fill(*m_enamyTeamList, false);
        co_await Wait::Seconds(kBoardRefreshPeriod);
    }
}

void TeamListDlg::Fill(SceneObject& list, bool ownTeam) const {
    const Net::NetGame* session = Game::Instance().NetGame();
    if (!session || !session->Avatar())
        return;
    const auto players = Standings(*session, ownTeam);
    // Rows are added but never removed. With six rows and four players, the loop below hides the
    // last two for later use.
    while (list.Children().size() < players.size())
        m_rowPref.Instantiate(&list);

    for (std::size_t i = 0; i < list.Children().size(); ++i) {
        SceneObject& line = *list.Children()[i];
        line.SetActive(i < players.size());
        if (!line.IsActive())
            continue;
        const TeamListRow& row = *line.Get<TeamListRow>();
        row.m_name->SetText(players[i]->Name());
        row.m_kills->SetText(std::to_string(players[i]->KillsStats()));
        row.m_deaths->SetText(std::to_string(players[i]->DeathStats()));
        row.m_ownMark->SetActive(players[i] == session->Avatar().get());
    }
}

} // namespace qv
