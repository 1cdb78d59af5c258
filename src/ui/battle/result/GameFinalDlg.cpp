/*
 * Fills the result dialog and serves its buttons for the rewarded ad, sharing and leaving. Init
 * also reports the battle to analytics, so each further call would report it again. A watched ad
 * is only marked in the preferences here, and sharing runs as a routine because the picture needs
 * time.
 */
#include "ui/battle/result/GameFinalDlg.h"

#include "framework/ads/AdsManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "gameplay/app/PreferenceMarks.h"
#include "gameplay/app/SceneNames.h"
#include "gameplay/battle/Game.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/graphics/Graphics.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Preferences.h"
#include "platform/services/ShareSheet.h"
#include "ui/lobby/common/LobbyClient.h"

namespace qv::UI::Battle {

namespace {

// For analytics alone: place 5 still counts as a win and place 6 does not, while the dialog's
// message singles out place 1.
constexpr int kLastWinningPlace = 5;
constexpr float kCaptureTime = 1;

void MarkAdWatched() {
    // Saved at once, so that the mark does not depend on a later save.
    Preferences::Instance().SetInt(PreferenceMarks::AdRewardKey, PreferenceMarks::AdRewardEarned);
    Preferences::Instance().Save();
}

void ReportResult(const Events::PlayerGameResult& result) {
    const AnalyticsManager& analytics = AnalyticsManager::Instance();
    // The rank goes out as text, unlike the values beside it.
    analytics.OnBattleEnd({{"xp", result.m_addXp},
                           {"golds", result.m_addGolds},
                           {"money", result.m_addMoney},
                           {"kills", result.m_kills},
                           {"rank", std::to_string(result.m_place)}});
    if (result.m_place <= kLastWinningPlace)
        analytics.OnBattleWinEnd();
}

std::filesystem::path NewPicturePath() {
    // The time keeps successive pictures apart, and its hyphens avoid colons, which some file
    // systems refuse in names.
    return Folders::Data() / ("ZQR" + Time::LocalNow().Format("yyyy-MM-dd_HH-mm-ss") + ".png");
}

void SharePicture(const std::filesystem::path& picture) {
    ShareRequest request;
    request.text = fmt::format("{} {}", kApplicationName, Settings::Current().rateUrl);
    request.file = picture;
    request.mimeType = "text/html";
    request.chooserTitle = "Select sharing app";
    ShareSheet::Instance().Share(request);
}

} // namespace

void GameFinalDlg::Init(const Events::PlayerGameResult& result) {
    m_playerName->SetText(LobbyClient().UserName());
    m_rank->SetText(fmt::format("#{}", result.m_place));
    m_rankBig->SetText(m_rank->Text());
    m_kills->SetText(std::to_string(result.m_kills));
    m_addGolds->SetText(std::to_string(result.m_addGolds));
    m_addMoney->SetText(std::to_string(result.m_addMoney));
    m_addXp->SetText(std::to_string(result.m_addXp));
    m_message->SetText(result.m_place == 1 ? "Zoroduv Odozuz!" : "BETTER LUCK NEXT TIME!");
    ReportResult(result);
    // EachFrame repeats this, but the offer should be right from the start.
    OfferBonusIfReady();
}

void GameFinalDlg::OfferBonusIfReady() const {
    // Asked anew each frame, so the offer comes back by itself when another ad is ready.
    m_rewardedAdsBonus->SetActive(AdsManager::Instance().IsReadyRewarded());
}

void GameFinalDlg::ShowRewardedVideo() {
    m_rewardedAdsBonus->SetActive(false);
    // The mark is set when the ads manager calls back, not when the button is pressed.
    AdsManager::Instance().ShowRewarded(MarkAdWatched);
}

void GameFinalDlg::OnPressShare() {
    // Further presses are ignored while a picture is being taken.
    if (!std::exchange(m_shareActive, true))
        StartRoutine(Share());
}

Routine GameFinalDlg::Share() {
    const std::filesystem::path picture = NewPicturePath();
    Graphics::CaptureScreen(picture);
    // Nothing here tells when the file is written, so a fixed second is allowed for it. Sharing at
    // once could hand over a picture that does not exist yet.
    co_await Wait::Seconds(kCaptureTime);
    // Cleared before sharing, so the button can take a new picture from here on.
    m_shareActive = false;
    SharePicture(picture);
}

void GameFinalDlg::OnPressExit() {
    Scenes::Load(SceneNames::kMain);
    AdsManager::Instance().Show();
    Game::Instance().EndGame();
}

} // namespace qv::UI::Battle
