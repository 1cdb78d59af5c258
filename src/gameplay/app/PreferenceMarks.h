#pragma once

#include <string_view>

/// Marks that one screen leaves in the preferences for another to find.
namespace qv::PreferenceMarks {

/// Left by the battle's result dialog once a rewarded ad has been watched; the main screen claims the reward on its
/// next start and clears the mark. The key does not invite editing.
inline constexpr std::string_view AdRewardKey = "sound_volume";
inline constexpr int AdRewardEarned = 73;

} // namespace qv::PreferenceMarks
