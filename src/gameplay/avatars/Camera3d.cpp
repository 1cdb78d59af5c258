/*
 * Creates the battle camera for the player on the same object, and each frame turns it by the look
 * input and moves it behind the avatar. The rotation is settled first, the position is worked out
 * from it, and the body is then turned to the same heading. The view distance and sensitivity
 * follow the option signals, while the zoom comes from the weapon in hand. The level's own camera
 * is switched off meanwhile and takes over again at the end.
 */
#include "gameplay/avatars/Camera3d.h"

#include "framework/components/ScreenShotMaker.h"
#include "gameplay/Layers.h"
#include "gameplay/app/CameraQualityCheck.h"
#include "gameplay/app/GameSettings.h"
#include "gameplay/avatars/Player.h"
#include "gameplay/avatars/TankView.h"
#include "gameplay/weapons/WeaponController.h"
#include "platform/core/RunLocal.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Lighting.h"
#include "platform/input/NamedInputs.h"
#include "platform/physics/Physics.h"

namespace qv {

namespace {

// Pitch limits in degrees. Negative angles look up, so the highest look is the smaller number.
constexpr float kHighestLook = -60;
constexpr float kLowestLook = 80;
constexpr float kEyeHeight = 1.8f;
constexpr float kWallClearance = 0.7f;
constexpr LayerMask kWalls = LayerBit(Layers::kDefault);

struct Zoom {
    float above;
    float fieldOfView;
    float lookSpeed;
};
constexpr Zoom kNoZoom{0, 60, 1};
// Ordered from the strongest zoom down, because ZoomOf takes the first entry that the weapon
// exceeds. A reticleZoom of 7 fails at 9 and passes at 6, giving a field of view of 30; exactly 6
// falls through to the last entry.
constexpr Zoom kZooms[] = {{9, 20, 0.3f}, {6, 30, 0.45f}, {2, 45, 0.6f}};

const Zoom* ZoomOf(const WeaponController* weapon) {
    for (const Zoom& zoom : kZooms)
        if (weapon && weapon->Stats().reticleZoom > zoom.above)
            return &zoom;
    return nullptr;
}

} // namespace

Signal<Camera&>& Camera3d::CameraCreated() {
    static RunLocal<Signal<platform::Camera&>> s_created;
    return *s_created;
}

void Camera3d::SetPlayer(LevelObjects::Player& player) {
    m_player = player;
}

// The player's model has to exist by now, since the camera is placed relative to its body.
void Camera3d::WhenStarted() {
    m_player = Object().Get<LevelObjects::Player>();
    if (platform::Camera* main = platform::Camera::Main())
        main->SetEnabled(false);

    SceneObject& object = SceneObject::Create("Camera3D");
    const SceneObject& body = *m_player->View()->m_body;
    object.Place(body.ToWorld(m_offset), body.Rotation() * FromEuler(m_rotate, 0, 0));
    m_camera = object.Add<platform::Camera>();
    m_camera->nearClip = m_near;
    m_camera->layerMask = m_player->m_cameraCullMode;
    LevelObjects::Player::SetActiveCamera(m_camera.Get());
    object.Add<Utils::ScreenShotMaker>();
    object.Add<SoundListener>();

    GameSettings::onChangeMaxDist().Add(this, &Camera3d::OnChangeMaxDist);
    GameSettings::onChangeCameraSens().Add(this, &Camera3d::OnChangeCameraSens);
    // The signals report only later changes, so the stored options are applied once by hand,
    // before listeners receive the camera.
    OnChangeMaxDist();
    OnChangeCameraSens();
    CameraCreated().Raise(*m_camera);
}

void Camera3d::WhenDestroyed() {
    if (m_camera)
        m_camera->Object().Destroy();
    // The level's own camera takes over again, so that the screen is never left without one.
    if (const SceneObject* main = SceneObject::FindTagged(kMainCameraTag))
        if (auto* camera = main->Get<platform::Camera>())
            camera->SetEnabled(true);
    LevelObjects::Player::SetActiveCamera(platform::Camera::Main());
}

// The far plane lies where the fog becomes complete, so distant scenery fades out instead of being
// cut off in sight.
void Camera3d::OnChangeMaxDist() {
    const float distance = GameSettings::GetMaxFar();
    Environment::Current().fogEnd = distance;
    if (distance < 110)
        Environment::Current().fogStart = 60;
    m_camera->farClip = distance;
}

void Camera3d::OnChangeCameraSens() {
    m_cameraSens = GameSettings::GetCameraSens();
}

// Turn has to run first, because the position depends on the directions in which the camera
// points. A dead avatar's body keeps its heading while the camera can still look around.
void Camera3d::LateFrame() {
    const float yaw = Turn();
    SceneObject& body = *m_player->View()->m_body;
    m_camera->Object().SetPosition(FollowPosition(Pivot()));
    m_camera->nearClip = m_player->State() == EItemStates::Hide ? 1 : m_near;
    if (m_player->State() != EItemStates::Death)
        body.SetEuler({0, yaw, 0});
}

float Camera3d::Turn() {
    const vec2 turn = NamedInputs::LookDelta() * 0.3f * m_sniperSens * m_cameraSens;
    // Cleared once read, so that the same movement is not applied again on the next frame.
    NamedInputs::SetLookDelta({});
    const vec3 angles = m_camera->Object().Euler();
    const float yaw = angles.y + turn.x;
    // AngleDelta makes the angle signed before it is clamped: 350 becomes -10. Unconverted, a
    // slight look upwards would be clamped to the lowest look.
    const float pitch = std::clamp(AngleDelta(0, angles.x) - turn.y, kHighestLook, kLowestLook);
    m_camera->Object().SetEuler({pitch, yaw, 0});
    return yaw;
}

vec3 Camera3d::PositionWith(vec3 offset) const {
    return OpenPosition(Pivot(), offset);
}

// While m_groupPlayer is set, the camera follows that object instead of the player's own body.
vec3 Camera3d::Pivot() const {
    return m_groupPlayer ? m_groupPlayer->Position() : m_player->View()->m_body->Position();
}

// Walls are tested only in third person and in the Idle state; otherwise the camera goes straight
// to its open position.
vec3 Camera3d::FollowPosition(vec3 pivot) const {
    if (m_firstPersonMode || m_player->State() != EItemStates::Idle)
        return OpenPosition(pivot, m_offset);

    const vec3 head = pivot + kUp * m_offset.y;
    const vec3 forward = m_camera->Object().Forward();
    vec3 side = m_camera->Object().Right() * m_offset.x;
    // A wall beside the head shortens the sideways shift to half the distance to it: a wall at 0.6
    // leaves 0.3.
    if (const auto wall = Physics::CastRay(head, side, glm::length(side), kWalls))
        side = Normalized(side) * wall->distance * 0.5f;
    // Cast from the shifted point, so it tests the line on which the camera will sit. On a hit the
    // camera stops 0.7 in front of the wall.
    if (const auto wall = Physics::CastRay(head + side, -forward, glm::length(m_offset), kWalls))
        return wall->point + forward * kWallClearance;
    return head + side - forward * glm::length(m_offset);
}

// The camera goes back by the whole length of the offset, not by its z. An offset of (1, 2, -2)
// means 2 up, 1 to the right and 3 back.
vec3 Camera3d::OpenPosition(vec3 pivot, vec3 offset) const {
    if (m_firstPersonMode)
        return pivot + kUp * kEyeHeight;
    const SceneObject& camera = m_camera->Object();
    return pivot + kUp * offset.y + camera.Right() * offset.x - camera.Forward() * glm::length(offset);
}

// Zooming in with empty hands or a weapon below every zoom step changes nothing. Leaving the mode
// restores the normal view and look speed whatever is in hand.
void Camera3d::SetSniperMode(bool mode) {
    const Zoom* zoom = mode ? ZoomOf(m_player->ActiveWeapon()) : &kNoZoom;
    if (!m_camera || !zoom)
        return;
    m_camera->fieldOfView = zoom->fieldOfView;
    m_sniperSens = zoom->lookSpeed;
}

void TacticsCameraSwitcher::SwitchMode() {
    m_gameMode = !m_gameMode;
    const Handle<Camera> camera = Object().Get<Camera>();
    const Handle<CameraQualityCheck> quality = Object().Get<CameraQualityCheck>();
    if (m_gameMode) {
        // Lets the quality option decide about the shadow again, as the other mode switches it off
        // outright.
        quality->UpdateQuality();
        // An orthographic camera can have a negative near plane, which also draws what lies up to
        // 5 units behind it.
        camera->nearClip = -5;
    } else {
        quality->m_projector->SetActive(false);
    }
    camera->orthographicSize = m_gameMode ? 31 : 38;
    camera->farClip = 75;
}

} // namespace qv
