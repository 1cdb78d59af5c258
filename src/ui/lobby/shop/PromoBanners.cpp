/*
 * Offers at most one advertised vehicle per start. The manager initialises all banners, then shows
 * the first that is due together with the background. How often a banner was shown and how long it
 * must rest are kept in Preferences, under keys that end in the campaign's token, so a new token
 * starts new counters.
 */
#include "ui/lobby/shop/PromoBanners.h"

#include "platform/services/Preferences.h"
#include "platform/services/RemoteSettings.h"
#include "platform/widgets/Controls.h"
#include "ui/lobby/common/PageParts.h"
#include "ui/lobby/main/SelectCharacterScreen.h"
#include "ui/lobby/shop/Goods.h"

namespace qv {

// The token must be read before the counters, as both keys contain it. While the campaign is off
// nothing is loaded and the delay does not run down.
void PromoBanner::Init(PromoBannersManager& manager) {
    m_manager = manager;
    if (!IsCampaignOn())
        return;
    m_initialToken = RemoteSettings::Instance().GetString(m_enableKey + ".token");
    Preferences& preferences = Preferences::Instance();
    m_showCount = preferences.GetInt(CountKey());
    m_showDelay = preferences.GetInt(DelayKey()) - 1;
    preferences.SetInt(DelayKey(), m_showDelay);
    preferences.Save();
}

bool PromoBanner::IsCampaignOn() const {
    return RemoteSettings::Instance().GetBool(m_enableKey);
}

bool PromoBanner::IsEnable() const {
    // With m_maxShowCount 2 the stored counts 0, 1 and 2 all pass, which makes three shows.
    return IsCampaignOn() && m_showCount <= m_maxShowCount && m_showDelay <= 0 && !Goods::Vehicle(m_tankId).IsOwned();
}

void PromoBanner::Show() {
    Object().SetActive(true);
    Preferences& preferences = Preferences::Instance();
    preferences.SetInt(CountKey(), m_showCount + 1);
    // Replaces the delay that Init has just saved. With 3 stored, the next starts bring it to 2, 1
    // and 0, so the banner is due again on the third.
    preferences.SetInt(DelayKey(), m_maxShowDelay);
    preferences.Save();
}

void PromoBanner::WhenStarted() {
    const SceneObject* close = Object().FindChild("Close");
    if (auto* button = close ? close->Get<Button>() : nullptr)
        button->onClick.Add(this, &PromoBanner::OnPressClose);
    Handle(Object().Get<Button>())->onClick.Add(this, &PromoBanner::OnPress);
}

void PromoBanner::OnPress() {
    m_manager->OnPressShow(*this);
    OnPressClose();
}

void PromoBanner::OnPressClose() {
    Object().SetActive(false);
    m_manager->OnPressClose();
}

void PromoBannersManager::WhenStarted() {
    // All banners are initialised before one is chosen, so the delays of those not shown run down
    // as well.
    for (const auto& banner : m_banners)
        banner->Init(*this);
    const auto due = std::ranges::find_if(m_banners, [](const auto& banner) { return banner->IsEnable(); });
    if (due == m_banners.end())
        return;
    m_bg->SetActive(true);
    (*due)->Show();
}

void PromoBannersManager::OnPressClose() {
    m_bg->SetActive(false);
    // Hides all banners, so it need not know which one was shown.
    for (const auto& banner : m_banners)
        ShowPart(banner, false);
}

void PromoBannersManager::OnPressShow(const PromoBanner& banner) {
    if (banner.m_type == EBannerType::OPEN_TANK)
        m_root->OnOpenGarageAndSelectVehicle(banner.m_tankId);
}

} // namespace qv
