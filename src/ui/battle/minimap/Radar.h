#pragma once

#include "gameplay/NetNames.h"
#include "platform/widgets/Image.h"

namespace qv::MMO::Server::World::Objects {
class GameZone;
}

namespace qv::UI {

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

} // namespace qv::UI
