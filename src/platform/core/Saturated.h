#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

/// `value` cut towards zero and held to the range of an int; 0 for not-a-number. A plain cast of those is undefined,
/// so use this for any result whose operands a server chose.
inline int Saturated(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace platform
