/*
 * Polls the avatar's item and switches its three markers to match, so a change of state or team
 * shows at the next pass.
 */
#include "ui/battle/minimap/AvatarMarkers.h"

#include "gameplay/avatars/Player.h"
#include "gameplay/battle/Game.h"
#include "ui/battle/minimap/View.h"

namespace qv::UI::MiniMap {

void AvatarMarkers::WhenStarted() {
    constexpr float kPeriod = 0.3f;
    // Without a grid minimap nothing is scheduled, and the markers stay as they are.
    if (View::Current())
        CallEvery(0, kPeriod, &AvatarMarkers::Choose);
}

void AvatarMarkers::Choose() {
    const Net::NetGame* session = Game::Instance().NetGame();
    const auto& item = Object().Get<LevelObjects::ItemView>()->Item();
    const bool alive = session && session->Avatar() && item && item->State() == EItemStates::Idle;
    const bool own = alive && item->Id() == session->Avatar()->Id();
    // The player's own avatar passes this test too, hence the extra check on the friend marker.
    const bool mate = alive && item->Team() == session->Avatar()->Team();
    m_own->SetActive(own);
    m_friend->SetActive(mate && !own);
    m_enemy->SetActive(alive && !mate);
}

} // namespace qv::UI::MiniMap
