#pragma once

#include "gameplay/rules/GameRules.h"
#include "netclient/world/LevelProps.h"
#include "netclient/world/MatchObjects.h"
#include "platform/scene/Template.h"

namespace platform {
class Image;
class SoundSource;
} // namespace platform

namespace qv {

class Aircraft;
using MMO::Server::World::Objects::DominationPoint;

/// The interface's marker of one capture point.
class CapturePointMarker : public Component {
public:
    virtual void SetDominationPoint(DominationPoint& point) = 0;
    /// Makes it an entry of a list instead of following the point in the world.
    virtual void SetUiMode(bool listed) = 0;
};

namespace Rules {

/// Opens the match with the drop aircraft.
class Deathmatch final : public GameRules {
public:
    void OnGameRulerEvent(int iEventId, const Hashtable& param) override;

    Template<Aircraft> m_aircraftPref;
    QV_REQUIRED_WITH_BASE(GameRules, m_aircraftPref)

private:
    void Init() override;
};

/// Shows the two bases' hit points, and sounds the alarm when the player's own is hit.
class DestroyBase final : public GameRules {
public:
    /// The blue one is team 2's.
    Handle<Net::World::Objects::Destroyable> m_redFlag;
    Handle<Net::World::Objects::Destroyable> m_blueFlag;
    /// The blue gauge shows the player's own base, whichever that is.
    Handle<Image> m_redFlagHpView;
    Handle<Image> m_blueFlagHpView;
    Handle<SoundSource> m_audioBaseAttaked;
    QV_REQUIRED_WITH_BASE(GameRules, m_redFlag, m_blueFlag, m_redFlagHpView, m_blueFlagHpView, m_audioBaseAttaked)

private:
    void OnUpdate() override;
    Routine BlinkOwnGauge();

    float m_fOldAttackTime = 0;
};

/// Gives each capture point below it a marker in the world and one in a list.
class Domination final : public GameRules {
public:
    void OnCreatePlayer(LevelObjects::Player& pl) override;

    Handle<SceneObject> m_uiLableParant;
    Handle<SceneObject> m_dominationPointsParentInUi;
    Template<CapturePointMarker> m_dominationPointsPref;
    QV_REQUIRED_WITH_BASE(GameRules, m_uiLableParant, m_dominationPointsParentInUi, m_dominationPointsPref)
};

} // namespace Rules
} // namespace qv
