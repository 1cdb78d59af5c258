/*
 * Chooses an ad network for each request and remembers when, and for interstitials through whom,
 * the last ad was shown. Networks are sorted by priority before each choice, lowest value first.
 * An interstitial is offered to a single chosen network, while a rewarded ad goes down the list
 * until one accepts. Both kinds stamp the same time, which ShowInStart compares with the remote
 * delay. Until Init or AddNetwork has run the list is empty and nothing can be shown.
 */
#include "framework/ads/AdsManager.h"

#include "framework/ads/NetworkVideoAds.h"
#include "framework/analytics/AnalyticsManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/RemoteSettings.h"

#include <algorithm>

namespace qv {
namespace {

RunLocal<AdsManager> s_adsManager;

} // namespace

AdsManager& AdsManager::Instance() {
    return *s_adsManager;
}

void AdsManager::Init() {
    Log::Info("AdsManager - init");
    m_showStartedAdsDelay = RemoteSettings::Instance().GetInt("ADS_StartDelay", 120);
    m_swapMode = RemoteSettings::Instance().GetBool("ADS_Swap", false);
    // Networks added from outside are dropped too and must be added again after a second Init. The
    // VIP check, the last network and the last show time are kept.
    m_networks.clear();
    AddNetwork(std::make_shared<NetworkVideoAds>());
}

void AdsManager::AddNetwork(const std::shared_ptr<IAdNetwork>& network) {
    m_networks.push_back(network);
    try {
        Log::Info("+Begin init ADS: " + network->Name());
        network->Init();
        Log::Info("-End init ADS: " + network->Name());
    } catch (const std::exception& error) {
        // The error goes no further, so one broken network does not keep the caller from going on.
        Log::Warning(error.what());
    }
}

// Asks the networks only; the remote switch and the VIP check are left to Show.
bool AdsManager::IsReady() {
    return IsAnyReady(EPlaceType::VIDEO_ADS, "AdsManager - ads not ready");
}

bool AdsManager::IsReadyRewarded() {
    return IsAnyReady(EPlaceType::REWARDED_ADS, "AdsManager - REWARDED ads not ready");
}

bool AdsManager::Show() {
    // Read on every call, unlike the settings in Init. This exit and the VIP one leave the show
    // time alone, so a suppressed ad does not restart the delay.
    if (!RemoteSettings::Instance().GetBool("ADS_Enable", true))
        return true;
    // Without a check everyone counts as not VIP; calling an empty std::function would throw.
    if (m_isVip && m_isVip()) {
        Log::Info("AdsManager::Show - VIP user");
        return true;
    }

    const std::shared_ptr<IAdNetwork> network = ChooseInterstitialNetwork();
    // If the chosen network refuses, no other is tried in this call.
    if (!network || !network->Show(EPlaceType::VIDEO_ADS, {})) {
        AnalyticsManager::Instance().OnRequestShowAds("QMX Ad Network", false);
        return false;
    }
    Log::Info("AdsManager::Show - success");
    m_oldNetwork = network;
    m_oldShowTime = Time::Now();
    AnalyticsManager::Instance().OnRequestShowAds(network->Name(), true);
    return true;
}

bool AdsManager::ShowInStart() {
    // With a delay of 120 and the last ad at 300, the answer is false up to and including 420. The
    // initial time of -10000 lets the first ad through at once.
    return Time::Now() - m_oldShowTime > static_cast<float>(m_showStartedAdsDelay) && Show();
}

bool AdsManager::ShowRewarded(const Callback<>& reward) {
    // A copy, since a network may run the reward at once and the reward may come back here.
    for (const auto& network : Networks(SortedNetworks())) {
        if (!network->IsReady(EPlaceType::REWARDED_ADS) || !network->Show(EPlaceType::REWARDED_ADS, reward))
            continue;
        Log::Info("AdsManager::ShowRewarded - success");
        AnalyticsManager::Instance().OnRequestShowAdsRewarded(network->Name(), false);
        // Holds back ShowInStart as well, but m_oldNetwork is left as it is, so rewarded ads do
        // not disturb the turns of interstitials.
        m_oldShowTime = Time::Now();
        return true;
    }
    return false;
}

const AdsManager::Networks& AdsManager::SortedNetworks() {
    // Sorts the member itself, and the returned reference is to that same list. Networks of equal
    // priority may come out in either order.
    std::ranges::sort(m_networks, {}, &IAdNetwork::GetPriority);
    return m_networks;
}

bool AdsManager::IsAnyReady(EPlaceType place, const char* notReadyLine) {
    if (std::ranges::any_of(SortedNetworks(), [place](const auto& network) { return network->IsReady(place); }))
        return true;
    Log::Info(notReadyLine);
    return false;
}

std::shared_ptr<IAdNetwork> AdsManager::ChooseInterstitialNetwork() {
    Networks ready;
    for (const auto& network : SortedNetworks()) {
        if (!network->IsReady(EPlaceType::VIDEO_ADS))
            continue;
        Log::Info("ADS add to ready list: " + network->Name());
        ready.push_back(network);
    }
    if (ready.empty())
        return nullptr;
    // With A before B and both ready, A goes first. Next time A is the last network, so B is
    // taken; then ready[0] is no longer the last one and A returns. A third network gets no turn
    // while two before it are ready.
    const bool takeTurns = m_swapMode && ready.size() > 1 && ready[0] == m_oldNetwork;
    return ready[takeTurns ? 1 : 0];
}

} // namespace qv
