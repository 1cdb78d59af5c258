#pragma once

#include "framework/ads/IAdNetwork.h"
#include "platform/services/VideoAds.h"

#include <memory>

namespace qv {

/// Drives the platform's video ads: the first placement of a fixed list that has an ad ready shows it.
/// Hold it by a shared pointer, so that a result arriving after its end can be dropped.
class NetworkVideoAds final : public IAdNetwork, public std::enable_shared_from_this<NetworkVideoAds> {
public:
    std::string Name() const override { return "VideoAds"; }
    void Init() override;
    bool IsEnable() const override;
    bool IsEnableRewarded() const override;
    int GetPriority() const override;
    bool IsReady(EPlaceType place) const override;
    bool Show(EPlaceType place, Callback<> success) override;

    void RewardedComplete(AdResult result);

private:
    Callback<> m_onRewardedSuccess;
};

} // namespace qv
