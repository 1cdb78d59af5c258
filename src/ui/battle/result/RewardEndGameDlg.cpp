/*
 * When it starts, the panel hides itself and opens again if the lobby holds a pending battle
 * reward; later notices go through the same TryShow while it is closed. Two presses lead on: one
 * claims the battle rewards and closes, the other plays an ad whose end claims the bonus. The
 * bonus token passes through m_adsToken and the preferences, so a claim cut off by a lost
 * connection is sent again by a later instance of the panel.
 */
#include "ui/battle/result/RewardEndGameDlg.h"

#include "framework/ads/AdsManager.h"
#include "platform/core/Log.h"
#include "platform/services/Preferences.h"
#include "ui/lobby/common/LobbyClient.h"

namespace qv::UI {

namespace {

using MMO::Client::Cl2Rc_GetReward;
using MMO::Common::EOpRet;
using Reward = Reseption::Rc::Reward;

constexpr int kBattleReward = 0;
constexpr int kAdBonus = 1;
constexpr std::string_view kStoredBonusKey = "reward";

std::optional<Reward> FirstPending(int type) {
    for (const Reward& reward : LobbyClient().Rewards())
        if (reward.m_type == type)
            return reward;
    return std::nullopt;
}

void StoreBonusToken(std::string_view token) {
    Preferences::Instance().SetString(kStoredBonusKey, token);
    Preferences::Instance().Save();
}

void Claim(std::string token, Cl2Rc_GetReward::Completion done = {}) {
    Cl2Rc_GetReward::SendRequest(LobbyClient(), std::move(token), std::move(done));
}

void ShowAmount(const Handle<Label>& label, std::int64_t amount) {
    label->SetText(std::to_string(amount));
}

} // namespace

void RewardEndGameDlg::WhenStarted() {
    Hide();
    TryShow();
    LobbyClient().OnHaveReward.Add(this, [this](const Reward& notice) {
        if (notice.m_type == kBattleReward && !m_view->IsActiveInScene())
            TryShow();
    });
}

void RewardEndGameDlg::Hide() const {
    // TryShow only ever switches the bonus frame on, so without this reset an old bonus would
    // appear beside a later reward that has none.
    m_view->SetActive(false);
    m_bonusFrame->SetActive(false);
}

bool RewardEndGameDlg::ClaimStoredBonus() {
    const std::string token = Preferences::Instance().GetString(kStoredBonusKey);
    // A token equal to m_adsToken has been claimed by this instance. If "A" is stored at the
    // start, the first TryShow sends its claim and stays closed; the next one finds "A" in
    // m_adsToken and goes on to the battle reward.
    if (token.empty() || token == m_adsToken)
        return false;
    m_adsToken = token;
    // A refusal is an answer too: such a token would otherwise keep the panel shut at every start.
    Claim(token, [](auto&, EOpRet result) {
        if (result != EOpRet::CLOSE_CONNECT)
            StoreBonusToken({});
    });
    return true;
}

void RewardEndGameDlg::TryShow() {
    if (ClaimStoredBonus())
        return;
    const std::optional<Reward> reward = FirstPending(kBattleReward);
    if (!reward)
        return;
    ShowAmount(m_rewardMoney, reward->m_money);
    ShowAmount(m_rewardSilver, reward->m_gold);
    ShowAmount(m_rewardXp, reward->m_xp);
    m_rewardBtn->SetActive(true);
    m_view->SetActive(true);

    const std::optional<Reward> bonus =
        AdsManager::Instance().IsReadyRewarded() ? FirstPending(kAdBonus) : std::nullopt;
    if (!bonus)
        return;
    // The bonus labels show the total, not the extra: 300 from the battle and 200 for the ad read
    // 500. The cast precedes the addition so that the sum is formed in 64 bits.
    ShowAmount(m_bonusMoney, std::int64_t(bonus->m_money) + reward->m_money);
    ShowAmount(m_bonusSilver, std::int64_t(bonus->m_gold) + reward->m_gold);
    ShowAmount(m_bonusXp, std::int64_t(bonus->m_xp) + reward->m_xp);
    m_rewardAdsBtn->SetActive(true);
    m_bonusFrame->SetActive(true);
}

void RewardEndGameDlg::OnPressGetReward() {
    m_rewardAdsBtn->SetActive(false);
    m_rewardBtn->SetActive(false);
    // A copy: every claim empties the lobby client's list.
    for (const Reward& reward : LobbyClient().Rewards())
        if (reward.m_type == kBattleReward)
            Claim(reward.m_token.value_or(""));
    Hide();
}

// The claim button stays until the ad has been watched: nothing tells of one that is skipped or fails.
void RewardEndGameDlg::OnPressHowRewardedAds() {
    if (!AdsManager::Instance().IsReadyRewarded())
        return;
    const std::optional<Reward> bonus = FirstPending(kAdBonus);
    m_adsToken = bonus ? bonus->m_token.value_or("") : "";
    // Without a token there would be nothing to claim after the ad, so the offer is withdrawn and
    // no ad is played.
    if (m_adsToken.empty())
        m_bonusFrame->SetActive(false);
    else if (AdsManager::Instance().ShowRewarded({this, &RewardEndGameDlg::OnAdWatched}))
        m_rewardAdsBtn->SetActive(false);
}

void RewardEndGameDlg::OnAdWatched() {
    Log::Info("The ad was successfully shown.");
    // Stored before the claim goes out, so the bonus of a watched ad outlasts a game that ends
    // before the answer.
    StoreBonusToken(m_adsToken);
    m_rewardBtn->SetActive(false);
    // The panel may be gone when the answer comes, hence the handle; clearing the stored token
    // does not depend on it. Any result but success brings the claim button back, so the battle
    // reward is still within reach.
    Claim(m_adsToken, [panel = Handle(this)](auto&, EOpRet result) {
        if (result == EOpRet::SUCCESS)
            StoreBonusToken({});
        if (panel && result == EOpRet::SUCCESS)
            panel->Hide();
        else if (panel)
            panel->m_rewardBtn->SetActive(true);
    });
}

} // namespace qv::UI
