#pragma once

#include "platform/scene/Component.h"

namespace platform {
class Camera;
}

namespace qv {

namespace LevelObjects {
class Player;
}

/// The battle camera: a component on the local player that makes and steers a camera object of its own. It follows
/// over the shoulder, keeps out of walls, and turns the avatar's body to its heading.
class Camera3d : public Component {
public:
    /// Raised with each battle camera as it is made, so that the level can fit it out.
    static Signal<platform::Camera&>& CameraCreated();

    LevelObjects::Player* Player() const { return m_player.Get(); }
    void SetPlayer(LevelObjects::Player& player);
    /// Null until the component has started.
    platform::Camera* Camera() const { return m_camera.Get(); }
    bool FirstPersonMode() const { return m_firstPersonMode; }
    void SetFirstPersonMode(bool firstPerson) { m_firstPersonMode = firstPerson; }
    /// x to the side and y up; the camera stays the length of the whole vector behind.
    vec3 Offset() const { return m_offset; }
    void SetOffset(vec3 offset) { m_offset = offset; }
    /// Where the camera would be, with the look as it is, if it followed at `offset` and no wall stood in the way.
    vec3 PositionWith(vec3 offset) const;

    /// Zooms by the active weapon's scope, or back out.
    void SetSniperMode(bool mode);
    void OnChangeMaxDist();
    void OnChangeCameraSens();

    /// A team mate to follow instead of the player.
    Handle<SceneObject> m_groupPlayer;
    /// The pitch to start with, in degrees.
    float m_rotate = 20;
    float m_near = 0.05f;

private:
    void WhenStarted() override;
    void LateFrame() override;
    void WhenDestroyed() override;
    /// The new yaw.
    float Turn();
    vec3 Pivot() const;
    vec3 FollowPosition(vec3 pivot) const;
    vec3 OpenPosition(vec3 pivot, vec3 offset) const;

    Handle<LevelObjects::Player> m_player;
    Handle<platform::Camera> m_camera;
    vec3 m_offset{0.74f, 2.3f, -2.5f};
    float m_sniperSens = 1;
    float m_cameraSens = 30;
    bool m_firstPersonMode = false;
};

/// On a top-down camera: switches between the framing for play and a wider one.
class TacticsCameraSwitcher : public Component {
public:
    void SwitchMode();

private:
    bool m_gameMode = true;
};

} // namespace qv
