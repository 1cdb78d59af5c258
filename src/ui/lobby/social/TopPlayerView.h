#pragma once

#include "netclient/lobby/TopPlayers.h"
#include "platform/widgets/Label.h"
#include "ui/lobby/social/SocialCommon.h"

namespace qv {

struct TopPlayerViewItem {
    void Fill(const MMO::Client::Reseption::TopPlayersItem& player) const;
    /// Dashes for no player, and for one without experience.
    void Show(const std::optional<MMO::Client::Reseption::TopPlayersItem>& player) const;

    Handle<Label> m_position;
    Handle<Label> m_name;
    Handle<Label> m_xp;
    QV_MEMBERS(m_position, m_name, m_xp)
};

/// The five best players, and the player between its two neighbours. It asks the lobby again when it is shown with
/// data older than three minutes.
class TopPlayerView final : public Component {
public:
    void UpdateStats();

    Handle<SteppedFade> m_content;
    std::array<TopPlayerViewItem, 5> m_itemsTop5;
    std::array<TopPlayerViewItem, 3> m_itemsMyPos;
    QV_REQUIRED(m_content, m_itemsTop5, m_itemsMyPos)

private:
    void WhenEnabled() override;
    void WhenStarted() override;
};

/// The labels of a list of ten names and their points.
class Top10 final : public Component {
public:
    std::vector<Handle<Label>> m_names;
    std::vector<Handle<Label>> m_points;
    QV_REQUIRED(m_names, m_points)
};

} // namespace qv
