#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace qv::Fenwix {

/// The persistent component that starts the framework and steps the `TimeController`. Only the first one counts; a
/// later one destroys its own object. The scene sets the fields.
class FenwixBehaviour final : public Component {
public:
    std::string appName;
    std::string userData;
    std::string serverUrl;
    bool differentPlatforms = false;
    int cacheHoursInterval = 0;
    bool debugMode = false;

private:
    void WhenCreated() override;
    void EachFrame() override;
    void WhenQuitting() override;

    bool m_isFirst = false;
};

} // namespace qv::Fenwix
