#pragma once

#include "platform/core/Base.h"

#include <string>
#include <vector>

namespace platform {

/// Keeps lines that come every frame from flooding a terminal: a line is shown once, and while it keeps coming, only
/// a count every few seconds.
class LineFolder {
public:
    /// What to print for a line that arrives at `now` seconds; `details` follow its first showing.
    std::string Add(const std::string& line, const std::string& details, double now);
    /// The counts that are due at `now`.
    std::string Due(double now);

private:
    struct Recent {
        std::string line;
        double lastSeen;
        double lastShown;
        int hidden = 0;
    };

    std::vector<Recent> m_recent;
};

} // namespace platform
