/*
 * Turns a local death into a countdown, provided that the level's rules still exist and give a
 * positive spawn delay.
 */
#include "ui/battle/hud/RespawnTrigger.h"

#include "gameplay/battle/Game.h"
#include "gameplay/rules/GameRules.h"
#include "netclient/world/SceneRules.h"

#include <algorithm>
#include <cmath>

namespace qv::UI {

void RespawnTrigger::WhenCreated() {
    Game::Instance().OnLocalPlayerDeath.Add(this, &RespawnTrigger::OnLocalPlayerDeath);
}

void RespawnTrigger::OnLocalPlayerDeath() {
    // An hour at most, so that no delay overflows the count.
    constexpr float kLongestDelay = 3600;
    if (!m_rules)
        return;
    const auto* match = m_rules->Object().GetInChildren<Net::World::Rules::SceneRules>();
    // Rounded up, so that 2.3 seconds count from 3. The cap applies before the conversion to int.
    if (match && match->GetSpawnDelay() > 0)
        m_countdown->ShowTimer(int(std::ceil(std::min(match->GetSpawnDelay(), kLongestDelay))));
}

} // namespace qv::UI
