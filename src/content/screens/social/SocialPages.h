#pragma once

namespace qv::content {

struct MainScreen;
struct MatchmakingScreen;

/// Adds chat and friends, the group panel, the requests of other players, clans, the top list and the profile, each
/// with the control that opens it.
void AddSocialPages(const MainScreen& main);
/// Adds chat and friends, for the wait.
void AddSocialPages(const MatchmakingScreen& search);

} // namespace qv::content
