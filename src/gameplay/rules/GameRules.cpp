/*
 * Registers the level's rules component with the game while it lives, and forwards avatar, team
 * and damage events to the HUD parts that the level has. A team change also raises a signal, on
 * which the visibility components decide again whether their objects show.
 */
#include "gameplay/rules/GameRules.h"

#include "gameplay/avatars/Player.h"
#include "gameplay/battle/Game.h"

namespace qv {

void GameRules::WhenStarted() {
    // Registration comes first, so that an Init override can already reach these rules through
    // Game.
    Game::Instance().SetRules(this);
    Init();
}

void GameRules::WhenDestroyed() {
    Game::Instance().SetRules(nullptr);
}

void GameRules::SetLocalPlayer(LevelObjects::Player* player) {
    m_localPlayer = player;
}

void GameRules::OnCreatePlayer(LevelObjects::Player& pl) {
    SetLocalPlayer(&pl);
    if (m_canvas)
        m_canvas->OnCreatePlayer(pl);
}

void GameRules::OnCangePlayerTeam(LevelObjects::Player&, int iNewTeam) {
    // Listeners read the team from the local player's item, not from iNewTeam, so the item must
    // already carry the new team here.
    onChangeLocalPlayerTeam.Raise();
    if (m_miniMap)
        m_miniMap->SetTeam(iNewTeam);
}

void GameRules::OnPlayerDamageInfo(Net::Item* caster, int chunk, int damage) const {
    if (m_canvas)
        m_canvas->OnPlayerDamageInfo(caster, chunk, damage);
}

Routine TeamVisibleChange::WaitForRules() {
    while (!Game::Instance().Rules())
        co_await Wait::NextFrame();
    Game::Instance().Rules()->onChangeLocalPlayerTeam.Add(this, &TeamVisibleChange::OnTeamChanged);
    // An object that was hidden until now has missed the first change.
    OnTeamChanged();
}

void TeamVisibleChange::OnTeamChanged() {
    const LevelObjects::Player* player = Game::Instance().LocalPlayer();
    // With neither flag set, the object keeps whatever active state it has.
    if (!player || !player->Item() || (!m_bVisibleIfEnamy && !m_bVisibleIfFriend))
        return;
    const bool isFriend = player->Item()->Team() == m_iTeamId;
    Object().SetActive(m_bVisibleIfEnamy ? !isFriend : isFriend);
}

} // namespace qv
