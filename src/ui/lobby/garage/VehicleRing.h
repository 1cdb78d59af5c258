#pragma once

#include "staticdb/StaticDb.h"

#include <cstdint>
#include <optional>

namespace qv {

/// The first vehicle after `from`, going round the ids below `count` in the direction of `step` (1 or -1), whose row
/// has `flag` set; a row that lacks the flag is passed over. Nothing when a whole round finds none.
inline std::optional<int> NextVehicle(std::int64_t from, int step, int count,
                                      StaticData::IntCell StaticData::vehicle::* flag) {
    for (int distance = 1; distance <= count; ++distance) {
        const auto id = int(((from + std::int64_t{step} * distance) % count + count) % count);
        if (const auto row = StaticDb::Instance().vehicle.Find(id); row && ((*row).*flag).ReadOr(0) != 0)
            return id;
    }
    return std::nullopt;
}

} // namespace qv
