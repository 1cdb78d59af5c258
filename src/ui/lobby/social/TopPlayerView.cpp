/*
 * Shows the ranking held by the lobby client, fetching it again when it is missing or stale. Data
 * already held is drawn at once, and a later answer reaches UpdateStats through onUpdateData.
 */
#include "ui/lobby/social/TopPlayerView.h"

#include "platform/core/Time.h"
#include "ui/lobby/common/LobbyClient.h"

namespace qv {

void TopPlayerViewItem::Fill(const Reseption::TopPlayersItem& player) const {
    m_position->SetText(std::to_string(player.pos));
    m_name->SetText(OneLine(player.name));
    m_xp->SetText(std::to_string(player.xp));
}

void TopPlayerViewItem::Show(const std::optional<Reseption::TopPlayersItem>& player) const {
    if (player && player->xp > 0)
        return Fill(*player);
    for (const Handle<Label>& label : {m_position, m_name, m_xp})
        label->SetText("-");
}

void TopPlayerView::WhenEnabled() {
    constexpr float kFreshSeconds = 180;
    Reseption::TopPlayers& top = LobbyClient().Top5Info();
    if (!top.Inited() || Time::Now() - top.DataTime() > kFreshSeconds)
        top.TryUpdateData(LobbyClient());
    UpdateStats();
}

void TopPlayerView::WhenStarted() {
    // Starts invisible, so that the first data to arrive fades in.
    m_content->m_canvasGroup->SetAlpha(0);
    LobbyClient().Top5Info().onUpdateData.Add(this, &TopPlayerView::UpdateStats);
    UpdateStats();
}

void TopPlayerView::UpdateStats() {
    const Reseption::TopPlayers& top = LobbyClient().Top5Info();
    if (!top.Inited())
        return;
    // Relies on Top5() having an entry for each of the five rows.
    for (std::size_t i = 0; i < m_itemsTop5.size(); ++i)
        m_itemsTop5[i].Show(top.Top5()[i]);

    // Dashes first, so that old neighbours do not linger when the block below is skipped.
    for (const TopPlayerViewItem& row : m_itemsMyPos)
        row.Show(std::nullopt);
    if (top.RelativeTop().xp > 0) {
        m_itemsMyPos[0].Show(top.RelativeTop());
        // Fill shows the player's own row even with 0 experience, where Show would put dashes.
        m_itemsMyPos[1].Fill(top.MyPos());
        m_itemsMyPos[2].Show(top.RelativeBottom());
    }

    // An update can also arrive while the view is hidden; it then gets its full alpha without a
    // fade. When it is already fully shown, the fade ends after one step.
    if (Object().IsActiveInScene())
        m_content->FadeIn();
    else
        m_content->m_canvasGroup->SetAlpha(1);
}

} // namespace qv
