/*
 * Picks a living team mate and hands his object to the local player's camera. The list is rebuilt
 * for each step, so an index refers to those alive now.
 */
#include "ui/battle/result/GroupDeathUI.h"

#include "gameplay/avatars/Camera3d.h"
#include "gameplay/avatars/Player.h"
#include "gameplay/battle/Game.h"
#include "ui/lobby/common/LobbyClient.h"

namespace qv {

void GroupDeathUI::FindTeamMates() {
    m_avatars.clear();
    const Net::NetGame* session = Game::Instance().NetGame();
    if (!session || !session->Avatar())
        return;
    const Net::Item& me = *session->Avatar();
    for (const Net::ItemPtr& avatar : session->Items().OfType(EItemType::Avatar))
        if (avatar->Id() != me.Id() && avatar->Team() == me.Team() && avatar->State() == EItemStates::Idle)
            m_avatars.emplace_back(ItemUserData::ObjectOf(*avatar));
}

void GroupDeathUI::Follow(int index) {
    if (!LobbyClient().Group())
        return;
    FindTeamMates();
    if (m_avatars.empty())
        return;
    const int count = int(m_avatars.size());
    // With three mates, -1 gives 2 and 3 gives 0. An index left too high by a shorter list also
    // gives 0.
    m_currentPlayerNum = index < 0 ? count - 1 : index < count ? index : 0;

    const LevelObjects::Player* player = Game::Instance().LocalPlayer();
    const Handle<SceneObject>& mate = m_avatars[std::size_t(m_currentPlayerNum)];
    // A mate without an object leaves the camera as it was, but the number has moved on, so the
    // next step goes past him.
    if (mate && player && player->Camera3d())
        player->Camera3d()->m_groupPlayer = mate;
}

} // namespace qv
