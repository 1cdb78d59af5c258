#pragma once

#include "framework/ads/IAdNetwork.h"

#include <functional>
#include <memory>
#include <vector>

namespace qv {

/// Shows interstitials and rewarded ads through the ad networks, in the order of their priority. Main thread only.
class AdsManager {
public:
    static AdsManager& Instance();

    /// Reads the remote settings and starts over with the game's own networks.
    void Init();
    /// Initialises one more network. One that fails to is logged and stays in the list.
    void AddNetwork(const std::shared_ptr<IAdNetwork>& network);
    /// VIP accounts see no interstitials. The layer that knows the account supplies the check.
    void SetVipCheck(std::function<bool()> isVip) { m_isVip = std::move(isVip); }

    bool IsReady();
    bool IsReadyRewarded();

    /// Shows an interstitial. Also true when none is due: ads are switched off or the account is VIP.
    bool Show();
    /// `Show`, unless the last ad was shown within the start-up delay.
    bool ShowInStart();
    /// True when a network took the show. `reward` runs only if the ad is then watched to its end.
    bool ShowRewarded(const Callback<>& reward);

private:
    using Networks = std::vector<std::shared_ptr<IAdNetwork>>;

    const Networks& SortedNetworks();
    bool IsAnyReady(EPlaceType place, const char* notReadyLine);
    std::shared_ptr<IAdNetwork> ChooseInterstitialNetwork();

    Networks m_networks;
    std::shared_ptr<IAdNetwork> m_oldNetwork;
    std::function<bool()> m_isVip;
    float m_oldShowTime = -10000;
    int m_showStartedAdsDelay = 120;
    /// Lets two ready networks take turns.
    bool m_swapMode = true;
};

} // namespace qv
