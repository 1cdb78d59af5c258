#pragma once

#include <algorithm>
#include <limits>

namespace qv::MMO::Client {

/// `value` cut towards zero and held to the range of an int: for sums whose operands a server chose.
inline int Saturated(double value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace qv::MMO::Client
