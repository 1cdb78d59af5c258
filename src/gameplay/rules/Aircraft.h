#pragma once

#include "gameplay/BattleViews.h"

namespace qv {

/// Carries the local player across the level at the start of a match. Inside the jump zone the interface may ask the
/// server for the jump; the player leaves once the server reports its avatar idle. It needs a collider and a
/// kinematic body, so that the zone's trigger notices it.
class Aircraft : public Component {
public:
    /// Needs a local player.
    void Init(vec3 startPos, vec3 targetPos);

    /// The seat.
    Handle<SceneObject> m_playerPos;
    float m_speed = 0;
    /// Propellers, spun about their z axes.
    std::vector<Handle<SceneObject>> m_engines;
    QV_REQUIRED(m_playerPos, m_engines)

private:
    void EachFrame() override;
    void WhenTriggerEntered(Collider& other) override;
    void WhenTriggerLeft(Collider& other) override;
    void Jump();
    /// Restores the passenger's own camera offset once the passenger is clear of the airframe, or at once.
    void GiveCameraBack(bool now);
    void Depart();

    Handle<LevelObjects::Player> m_passenger;
    Handle<BattleCanvas> m_canvas;
    Handle<SceneObject> m_playerParent;
    vec3 m_cameraOffset;
    vec3 m_moveDir;
    bool m_playerJump = false;
    bool m_canJump = false;
};

} // namespace qv
