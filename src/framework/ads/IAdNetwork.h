#pragma once

#include "platform/core/Signal.h"

#include <string>

namespace qv {

enum class EPlaceType { VIDEO_ADS = 0, REWARDED_ADS = 1 };

/// Adapter of one ad network, owned by `AdsManager`.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    /// Used in the log and as the network id of analytics events.
    virtual std::string Name() const = 0;
    virtual void Init() = 0;
    virtual bool IsEnable() const = 0;
    virtual bool IsEnableRewarded() const = 0;
    /// The lower value is asked first.
    virtual int GetPriority() const = 0;
    virtual bool IsReady(EPlaceType place) const = 0;
    /// Answers whether an ad is being shown. `success` runs when a rewarded ad has been watched to its end.
    virtual bool Show(EPlaceType place, Callback<> success) = 0;
};

} // namespace qv
