#pragma once

#include "platform/services/Service.h"

#include <functional>
#include <string_view>

namespace platform {

enum class AdResult { Failed, Skipped, Finished };

/// The video-ad network. This platform has none, so the default never has an ad ready.
class VideoAds : public Service<VideoAds> {
public:
    /// Raised on the main thread when the ad closes; may be empty.
    using ResultCallback = std::function<void(AdResult)>;

    static std::unique_ptr<VideoAds> CreateDefault() { return std::make_unique<VideoAds>(); }

    virtual void Initialize(std::string_view /*gameId*/) {}
    virtual bool IsReady(std::string_view /*placement*/) const { return false; }
    virtual void Show(std::string_view /*placement*/, const ResultCallback& onResult) {
        if (onResult)
            onResult(AdResult::Failed);
    }
};

} // namespace platform
