#pragma once

#include "gameplay/NetNames.h"
#include "platform/widgets/Label.h"

namespace qv::UI::Battle {

/// The player's result, and the way back to the main screen. The HUD makes it and calls Init at once.
class GameFinalDlg : public Component {
public:
    void Init(const Events::PlayerGameResult& result);

    /// The main screen claims the bonus for a watched ad.
    void ShowRewardedVideo();
    /// Shares a picture of the screen.
    void OnPressShare();
    void OnPressExit();

    Handle<Label> m_playerName;
    Handle<Label> m_message;
    Handle<Label> m_rank;
    Handle<Label> m_rankBig;
    Handle<Label> m_kills;
    Handle<Label> m_addGolds;
    Handle<Label> m_addMoney;
    Handle<Label> m_addXp;
    /// Shown while a rewarded ad is ready.
    Handle<SceneObject> m_rewardedAdsBonus;
    QV_REQUIRED(m_playerName, m_message, m_rank, m_rankBig, m_kills, m_addGolds, m_addMoney, m_addXp,
                m_rewardedAdsBonus)

private:
    void EachFrame() override { OfferBonusIfReady(); }
    void OfferBonusIfReady() const;
    Routine Share();

    bool m_shareActive = false;
};

} // namespace qv::UI::Battle
