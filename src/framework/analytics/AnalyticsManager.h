#pragma once

#include "platform/services/Analytics.h"

#include <string>
#include <string_view>

namespace qv {

/// Turns the game's notable moments into analytics events. A failure of the service is logged and never reaches the
/// caller. Main thread only.
class AnalyticsManager {
public:
    static AnalyticsManager& Instance();

    void Init(std::string_view clientId) const;
    /// The analytics service has no use for user properties and screens; both calls are accepted and ignored.
    void SetUserProperty(std::string_view /*name*/, std::string_view /*value*/) const {}
    void SetCurrentScreen(std::string_view /*screenName*/, std::string_view /*className*/) const {}

    void CustomEvent(std::string_view name, const AnalyticsParams& param = {}) const;

    void FirstStart() const;
    void ConnectFauled(std::string_view responce) const;
    void OnLogin(bool success, std::string_view internet, std::string_view err) const;
    void StartLobbyWithGroup() const;
    void OnLobbyRestart(std::string_view name, std::string_view err) const;

    void OnBuyWeapon(std::string_view name) const;
    void OnBuyHat(std::string_view name, int price, bool isHardPrice, bool isVip) const;
    void OnBuyParachute(std::string_view name, int price, bool isHardPrice, bool isVip) const;

    void OnStartGameRules() const;
    void OnStartBattle() const;
    void OnPlayerSpawn() const;
    void OnBattleEnd(const AnalyticsParams& param) const;
    void OnBattleWinEnd() const;
    void OnDisconnectFromBattle(std::string_view serverName) const;

    /// `valid` says that an interstitial was shown; those are counted per installation.
    void OnRequestShowAds(std::string_view adsName, bool valid) const;
    void OnRequestShowAdsRewarded(std::string_view adsName, bool valid) const;
    void OnShowAdsImpl(int count) const;
    void OnShowOurBanner() const;

private:
    void SendWithLanguage(std::string_view name, AnalyticsParams param = {}) const;
    void SendPurchase(std::string event, std::string_view name, int price, bool isHardPrice, bool isVip) const;
};

} // namespace qv
