#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace qv::Utils {

/// Opens a link when the button on its object is clicked.
class OpenUrlBtn final : public Component {
public:
    void OnPress() const;

    /// A link, or "rate", "qmx" or "everyplay" for the settings `rateUrl`, `developerUrl` and `videosUrl`.
    std::string url;

private:
    void WhenStarted() override;
};

} // namespace qv::Utils
