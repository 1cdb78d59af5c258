#pragma once

#include "gameplay/NetNames.h"
#include "platform/widgets/Image.h"

namespace qv::MMO::Server::World::Objects {
class GameZone;
}

namespace qv::UI {

/// Map units to a world unit.
inline constexpr float kMapScale = 1.24f;

/// Where a world x and z lie on a map picture, measured from its pivot.
inline vec2 MapPoint(vec2 ground) {
    return ground * kMapScale - vec2(100, 0);
}

/// Keeps a map in step with the local player and the shrinking zone, ten times a second.
class Radar : public Component {
public:
    /// On the minimap the picture, which turns and slides under the player. On the big map the player's marker,
    /// which points down while it is unturned.
    Handle<Image> m_view;
    /// The circle that the zone shrinks to and its present one, both in the picture's space.
    Handle<Widget> m_safeZone;
    Handle<Widget> m_deathZone;
    QV_REQUIRED(m_view, m_safeZone, m_deathZone)
    bool m_bigMapMode = false;

private:
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override { m_inited = false; }

    void OnLocalPlayerConnected(Net::Item&);
    void Restart();
    Routine Follow();
    void ShowPlayer(const SceneObject& player) const;
    void ShowZone(const MMO::Server::World::Objects::GameZone& zone) const;

    bool m_inited = false;
    TaskId m_routine = TaskId::None;
};

/// Lets the camera on its object draw one frame every 0.2 s.
class RadarCamera : public Component {
    void WhenStarted() override { StartRoutine(Throttle()); }
    Routine Throttle();
};

/// Gives a widget the rotation of another whatever its parents do: keeps letters upright on a turning map, or turns
/// blips with it.
class TurnWith : public Component {
public:
    explicit TurnWith(SceneObject& leader) : m_leader(leader) {}

private:
    void LateFrame() override { Object().SetRotation(m_leader->Rotation()); }

    Handle<SceneObject> m_leader;
};

} // namespace qv::UI
