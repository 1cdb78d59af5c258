/*
 * Serves interstitial and rewarded ads through the shared `VideoAds` service, walking a fixed list
 * of placements and taking the first that is ready. `IsReady` and `Show` each run that search
 * afresh, so a placement found by one is not carried over to the other. For a rewarded ad, `Show`
 * keeps the success callback in the object until `RewardedComplete` receives the result.
 */
#include "framework/ads/NetworkVideoAds.h"

#include "platform/core/Settings.h"
#include "platform/services/RemoteSettings.h"

#include <array>
#include <optional>

namespace qv {
namespace {

using Placements = std::array<std::string_view, 6>;

constexpr Placements kInterstitialPlacements = {"trov_inter20", "trov_inter15", "trov_inter10",
                                                "trov_inter5",  "trov_inter1",  "video"};
constexpr Placements kRewardedPlacements = {"trov_rew25", "trov_rew15", "trov_rew10",
                                            "trov_rew5",  "trov_rew2",  "rewardedVideo"};

std::optional<std::string_view> FirstReadyPlacement(EPlaceType place) {
    // List order is preference order: with "trov_rew25" not ready and "trov_rew15" ready, the
    // second is returned and the rest are not asked.
    for (const auto placement : place == EPlaceType::REWARDED_ADS ? kRewardedPlacements : kInterstitialPlacements)
        if (VideoAds::Instance().IsReady(placement))
            return placement;
    return std::nullopt;
}

} // namespace

void NetworkVideoAds::Init() {
    VideoAds::Instance().Initialize(Settings::Current().adsGameId);
}

bool NetworkVideoAds::IsEnable() const {
    return RemoteSettings::Instance().GetBool("ADS_VideoAds", true);
}

bool NetworkVideoAds::IsEnableRewarded() const {
    return RemoteSettings::Instance().GetBool("ADS_VideoAds_Rewarded", true);
}

int NetworkVideoAds::GetPriority() const {
    return RemoteSettings::Instance().GetInt("ADS_VideoAds_Priority", 1);
}

bool NetworkVideoAds::IsReady(EPlaceType place) const {
    return FirstReadyPlacement(place).has_value();
}

bool NetworkVideoAds::Show(EPlaceType place, Callback<> success) {
    const auto placement = FirstReadyPlacement(place);
    if (!placement)
        return false;

    VideoAds::ResultCallback onResult;
    if (place == EPlaceType::REWARDED_ADS) {
        m_onRewardedSuccess = std::move(success);
        // The weak pointer does not prolong this object's life. If no shared pointer holds the
        // object when the result arrives, the lock fails and the result is dropped.
        onResult = [weak = weak_from_this()](AdResult result) {
            if (const auto self = weak.lock())
                self->RewardedComplete(result);
        };
    }
    VideoAds::Instance().Show(*placement, onResult);
    return true;
}

void NetworkVideoAds::RewardedComplete(AdResult result) {
    // Any other result pays nothing. The member is emptied before the callback runs, so a callback
    // that calls `Show` again can store a new one without losing it.
    if (result == AdResult::Finished)
        std::exchange(m_onRewardedSuccess, {})();
}

} // namespace qv
