#pragma once

#include "protocol/values/Enums.h"

#include <limits>

namespace qv {

using MMO::Common::EUpgradeType;

/// How far one part of a vehicle has been upgraded.
struct PartLevel {
    static constexpr int kHighest = 5;

    /// Level 0 for a vehicle that the account does not own.
    static PartLevel Of(int vehicleId, EUpgradeType part);

    bool IsUnderWay() const { return stored < 0; }
    int Completed() const { return IsUnderWay() ? -(stored + 1) : stored; }
    /// The level being built, or else the one to buy. The lobby's figures may be any int, so it stops at the largest.
    int Next() const { return Completed() < std::numeric_limits<int>::max() ? Completed() + 1 : Completed(); }
    bool IsLast() const { return stored >= kHighest; }

    /// As the account holds it: -L while the upgrade to L runs.
    int stored = 0;
};

} // namespace qv
