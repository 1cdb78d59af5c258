#pragma once

#include "gameplay/BattleViews.h"

namespace qv {

class Map;

/// The client's view of a match's rules. Every battle level has exactly one, and Game::Rules() finds it; the avatars'
/// objects become its children.
class GameRules : public Component {
public:
    /// Null until the local avatar has been attached.
    LevelObjects::Player* LocalPlayer() const { return m_localPlayer.Get(); }
    void SetLocalPlayer(LevelObjects::Player* player);
    qv::Map* Map() const { return m_map.Get(); }
    TeamMap* MiniMap() const { return m_miniMap.Get(); }
    bool HaveEnamyTeam() const { return false; }

    virtual void OnCreatePlayer(LevelObjects::Player& pl);
    virtual void OnGameRulerEvent(int /*iEventId*/, const Hashtable& /*param*/) {}
    virtual void OnCangePlayerTeam(LevelObjects::Player& pl, int iNewTeam);
    void OnPlayerDamageInfo(Net::Item* caster, int chunk, int damage) const;

    // Each is optional: a level may have no HUD, no grid map and no tiles.
    /// The grid map, on the levels that have one.
    Handle<TeamMap> m_miniMap;
    Handle<BattleCanvas> m_canvas;
    /// The widget under which the labels over team mates go.
    Handle<SceneObject> m_lablesRoot;
    Handle<qv::Map> m_map;
    Signal<> onChangeLocalPlayerTeam;

protected:
    virtual void Init() {}
    virtual void OnUpdate() {}

private:
    void WhenStarted() final;
    void EachFrame() final { OnUpdate(); }
    void WhenDestroyed() final;

    Handle<LevelObjects::Player> m_localPlayer;
};

/// Shows its object to one team only, or to everyone else only.
class TeamVisibleChange : public Component {
public:
    int m_iTeamId = 0;
    bool m_bVisibleIfFriend = false;
    /// Wins when both are set.
    bool m_bVisibleIfEnamy = false;

private:
    void WhenStarted() override { StartRoutine(WaitForRules()); }
    Routine WaitForRules();
    void OnTeamChanged();
};

} // namespace qv
