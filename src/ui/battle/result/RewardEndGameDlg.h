#pragma once

#include "platform/widgets/Label.h"

namespace qv::UI {

/// The main screen's panel that shows and claims the reward which the lobby announces after a battle, plain or with
/// the bonus for a watched ad. The token of a bonus stays stored until the lobby has answered its claim. The
/// component's own object stays active.
class RewardEndGameDlg : public Component {
public:
    void OnPressGetReward();
    void OnPressHowRewardedAds();

    Handle<Label> m_rewardMoney;
    /// The golds.
    Handle<Label> m_rewardSilver;
    Handle<Label> m_rewardXp;
    Handle<Label> m_bonusMoney;
    Handle<Label> m_bonusSilver;
    Handle<Label> m_bonusXp;
    Handle<SceneObject> m_bonusFrame;
    /// The whole panel.
    Handle<SceneObject> m_view;
    Handle<SceneObject> m_rewardBtn;
    Handle<SceneObject> m_rewardAdsBtn;
    QV_REQUIRED(m_rewardMoney, m_rewardSilver, m_rewardXp, m_bonusMoney, m_bonusSilver, m_bonusXp, m_bonusFrame, m_view,
                m_rewardBtn, m_rewardAdsBtn)

private:
    void WhenStarted() override;
    void TryShow();
    /// False when there is none, or it has been claimed already.
    bool ClaimStoredBonus();
    void OnAdWatched();
    void Hide() const;

    std::string m_adsToken;
};

} // namespace qv::UI
