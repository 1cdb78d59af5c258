/*
 * Keeps one blip for each avatar id, through two loops that run while the component is enabled.
 * Refresh makes, moves or drops the blips of avatars that the session still lists. Those that have
 * left it are out of its reach, so the slower loop clears them away.
 */
#include "ui/battle/minimap/RadarView.h"

#include "gameplay/avatars/Player.h"
#include "gameplay/battle/Game.h"

namespace qv::UI::MiniMap {

void RadarView::WhenEnabled() {
    StartRoutine(Repeat(0.3f, &RadarView::Refresh));
    StartRoutine(Repeat(1, &RadarView::DropOneStaleBlip));
}

Routine RadarView::Repeat(float period, void (RadarView::*action)()) {
    for (;;) {
        co_await Wait::Seconds(period);
        (this->*action)();
    }
}

void RadarView::Refresh() {
    const Game& game = Game::Instance();
    const LevelObjects::Player* player = game.LocalPlayer();
    if (!game.NetGame() || !player || !player->Item())
        return;

    for (const Net::ItemPtr& avatar : game.NetGame()->Items().OfType(EItemType::Avatar)) {
        if (avatar->IsServerAiUser() || avatar->Team() < 1)
            continue;
        // The server does not echo the player's own moves, so that item's position lags behind.
        const bool isLocal = avatar->Id() == player->Item()->Id();
        const vec3 offset = isLocal ? vec3(0) : avatar->Position() - game.LocalPlayerPos();
        // Height counts towards the distance though the blip shows only x and z. The edge is
        // outside: an offset of (120, 0, 160) is exactly 200 and is dropped.
        if (avatar->State() == EItemStates::Idle && SquaredLength(offset) < kRange * kRange) {
            const bool isFriend = avatar->Team() == player->Item()->Team();
            Widget& blip = GetElement(avatar->Id(), isFriend ? m_friendPref : m_enamyPref);
            // With m_size at 100, an offset of 50 in x and -100 in z lands at (25, -50).
            blip.Object().SetLocalPosition(vec3(offset.x, offset.z, 0) * m_size / kRange);
        } else {
            Drop(avatar->Id());
        }
    }
}

Widget& RadarView::GetElement(int itemId, const Template<Widget>& prefab) {
    // An unknown id gets an empty entry here, which is filled at once. The prefab matters only
    // then.
    Handle<Widget>& blip = m_cash[itemId];
    if (!blip)
        blip = prefab.Instantiate(&*m_elementsRoot);
    return *blip;
}

void RadarView::DropOneStaleBlip() {
    const Net::NetGame* session = Game::Instance().NetGame();
    if (!session)
        return;
    // The search ends at the first match, so several departed avatars take one pass each.
    const auto stale = std::ranges::find_if(
        m_cash, [session](const auto& blip) { return !session->TryGetItem(EItemType::Avatar, blip.first); });
    if (stale != m_cash.end())
        Drop(stale->first);
}

void RadarView::Drop(int itemId) {
    // Refresh also calls this for avatars that have no blip; extract then gives an empty node and
    // nothing happens.
    if (const auto entry = m_cash.extract(itemId); entry && entry.mapped())
        entry.mapped()->Object().Destroy();
}

} // namespace qv::UI::MiniMap
