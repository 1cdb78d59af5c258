#pragma once

#include "staticdb/StaticDb.h"

#include <optional>

namespace qv {

/// The first vehicle after `from`, going round the ids below `count` in the direction of `step` (1 or -1), whose row
/// has `flag` set. Nothing when a whole round finds none.
inline std::optional<int> NextVehicle(int from, int step, int count, StaticData::IntCell StaticData::vehicle::* flag) {
    for (int distance = 1; distance <= count; ++distance) {
        const int id = ((from + step * distance) % count + count) % count;
        if (const auto row = StaticDb::Instance().vehicle.Find(id); row && ((*row).*flag)->Value() != 0)
            return id;
    }
    return std::nullopt;
}

} // namespace qv
