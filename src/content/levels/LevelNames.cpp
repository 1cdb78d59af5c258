/*
 * Keeps the one list of battle levels; a name must match an entry exactly, capitals included.
 */
#include "content/levels/Levels.h"

#include <algorithm>

namespace qv::content {

std::span<const std::string_view> BattleLevels() {
    static constexpr std::string_view kNames[] = {"Map", "Island", "Bases", "Points"};
    return kNames;
}

bool IsBattleLevel(std::string_view name) {
    return std::ranges::count(BattleLevels(), name) > 0;
}

} // namespace qv::content
