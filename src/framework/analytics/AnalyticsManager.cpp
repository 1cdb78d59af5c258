/*
 * Builds named events with their parameters and hands them to the `Analytics` service. Every event
 * ends in `CustomEvent`, the one place where a failure of sending is caught; some pass through
 * `SendWithLanguage` first, which adds the device language, and purchases pass through
 * `SendPurchase`. The only state kept between calls is the count of shown ads, which lives in the
 * preference store rather than in this object.
 */
#include "framework/analytics/AnalyticsManager.h"

#include "platform/core/Log.h"
#include "platform/services/Device.h"
#include "platform/services/Preferences.h"

#include <algorithm>

namespace qv {
namespace {

constexpr std::string_view kShownAdsKey = "OnRequestShowAds";
// Must stay in ascending order, because `OnRequestShowAds` looks the count up with a binary
// search.
constexpr int kShownAdsMilestones[] = {5, 20, 50, 100, 150, 250, 500, 750, 1000, 2000};

RunLocal<AnalyticsManager> s_manager;

} // namespace

AnalyticsManager& AnalyticsManager::Instance() {
    return *s_manager;
}

void AnalyticsManager::Init(std::string_view clientId) const {
    Analytics::Instance().SetUserId(clientId);
}

void AnalyticsManager::CustomEvent(std::string_view name, const AnalyticsParams& param) const {
    // Only exceptions derived from `std::exception` are caught here; the event is then lost, as
    // nothing queues or repeats it.
    try {
        Analytics::Instance().CustomEvent(name, param);
    } catch (const std::exception&) {
        Log::Error("Anal:Kestrun - error");
    }
}

void AnalyticsManager::FirstStart() const {
    SendWithLanguage("first_start");
}

void AnalyticsManager::ConnectFauled(std::string_view responce) const {
    SendWithLanguage("connect_fauled", {{"responce", std::string(responce)}});
}

void AnalyticsManager::OnLogin(bool success, std::string_view internet, std::string_view err) const {
    // The outcome is sent as the text "True" or "False", not as a boolean like `vip` in
    // `SendPurchase`.
    CustomEvent("login", {{"success", std::string(success ? "True" : "False")},
                          {"internet", std::string(internet)},
                          {"err", std::string(err)}});
}

void AnalyticsManager::StartLobbyWithGroup() const {
    SendWithLanguage("start_group_game");
}

void AnalyticsManager::OnLobbyRestart(std::string_view name, std::string_view err) const {
    SendWithLanguage("LobbyRestart", {{"name", std::string(name)}, {"error", std::string(err)}});
}

void AnalyticsManager::OnBuyWeapon(std::string_view name) const {
    CustomEvent("buy_consumable", {{"name", std::string(name)}});
}

void AnalyticsManager::OnBuyHat(std::string_view name, int price, bool isHardPrice, bool isVip) const {
    SendPurchase("BuyHat", name, price, isHardPrice, isVip);
}

void AnalyticsManager::OnBuyParachute(std::string_view name, int price, bool isHardPrice, bool isVip) const {
    SendPurchase("BuyParachute", name, price, isHardPrice, isVip);
}

void AnalyticsManager::OnStartGameRules() const {
    CustomEvent("start_game_rules");
}

void AnalyticsManager::OnStartBattle() const {
    CustomEvent("start_battle");
}

void AnalyticsManager::OnPlayerSpawn() const {
    CustomEvent("on_player_spawn");
}

void AnalyticsManager::OnBattleEnd(const AnalyticsParams& param) const {
    CustomEvent("on_battle_end", param);
}

void AnalyticsManager::OnBattleWinEnd() const {
    CustomEvent("on_battle_end_win");
}

void AnalyticsManager::OnDisconnectFromBattle(std::string_view serverName) const {
    SendWithLanguage("DisconnectFromBattle", {{"server", std::string(serverName)}});
}

// The request event goes out whether or not an ad was shown; only a shown one raises the stored
// count. A milestone is reported when the count lands exactly on it: a stored 4 becomes 5 and
// sends "show_ads_5", while the next ad makes it 6 and sends nothing more.
void AnalyticsManager::OnRequestShowAds(std::string_view adsName, bool valid) const {
    SendWithLanguage("RequestShowAds", {{"networkId", std::string(adsName)}});
    if (!valid)
        return;

    Preferences& preferences = Preferences::Instance();
    const int count = preferences.GetInt(kShownAdsKey) + 1;
    preferences.SetInt(kShownAdsKey, count);
    // Saved before the milestone is sent, so the new count is already stored when that event goes
    // out.
    preferences.Save();
    if (std::ranges::binary_search(kShownAdsMilestones, count))
        OnShowAdsImpl(count);
}

// The second argument is ignored: rewarded ads neither change the stored count nor reach a
// milestone.
void AnalyticsManager::OnRequestShowAdsRewarded(std::string_view adsName, bool /*valid*/) const {
    SendWithLanguage("RequestShowAdsRewarded", {{"networkId", std::string(adsName)}});
}

void AnalyticsManager::OnShowAdsImpl(int count) const {
    SendWithLanguage("show_ads_" + std::to_string(count));
}

void AnalyticsManager::OnShowOurBanner() const {
    SendWithLanguage("ShowOurBanner");
}

// Takes the parameters by value, so that the language can be appended to this copy without
// touching the caller's list. It always comes last, after the event's own parameters.
void AnalyticsManager::SendWithLanguage(std::string_view name, AnalyticsParams param) const {
    param.emplace_back("language", EnumName(Device::Instance().Language()));
    CustomEvent(name, param);
}

// The price fills one of two fields and the other is sent as 0, so both are present in each
// purchase event. A hat at 30 with `isHardPrice` gives "BuyHat_Prem" with money 30 and golds 0;
// without it, "BuyHat" with money 0 and golds 30.
void AnalyticsManager::SendPurchase(std::string event, std::string_view name, int price, bool isHardPrice,
                                    bool isVip) const {
    if (isHardPrice)
        event += "_Prem";
    CustomEvent(event, {{"name", std::string(name)},
                        {"money", isHardPrice ? price : 0},
                        {"golds", isHardPrice ? 0 : price},
                        {"vip", isVip}});
}

} // namespace qv
