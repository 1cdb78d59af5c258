#include "gameplay/rules/Aircraft.h"

#include "gameplay/Layers.h"
#include "gameplay/avatars/Camera3d.h"
#include "gameplay/avatars/Player.h"
#include "gameplay/battle/Game.h"
#include "gameplay/rules/GameRules.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/View.h"
#include "platform/physics/Collider.h"

namespace qv {

namespace {

const vec3 kFlightCameraOffset{0, 0, 50};
constexpr float kPropellerSpeed = 1000;
constexpr float kDepartureTime = 20;
/// The nearest that the aircraft may be in the returning follow camera's view: there the hull, 5.4 across, fills about
/// 40 % of the picture's height.
constexpr float kClearView = 12;
/// Keeps the near plane off the hull behind the camera.
constexpr float kCameraClearance = 1;

bool IsJumpZone(const Collider& collider) {
    return collider.Object().Layer() == Layers::kJumpZone;
}

} // namespace

void Aircraft::Init(vec3 startPos, vec3 targetPos) {
    m_passenger = Game::Instance().LocalPlayer();
    m_canvas = Game::Instance().Rules()->m_canvas;
    m_moveDir = Normalized(targetPos - startPos);
    Object().Place(startPos, Facing(m_moveDir));

    SceneObject& player = m_passenger->Object();
    m_playerParent = player.Parent();
    player.SetParent(&*m_playerPos, SceneObject::Keep::World);
    player.SetLocalPosition({});
    if (Camera3d* camera = m_passenger->Camera3d()) {
        m_cameraOffset = camera->Offset();
        camera->SetOffset(kFlightCameraOffset);
    }
}

void Aircraft::EachFrame() {
    Object().SetPosition(Object().Position() + m_moveDir * m_speed * Time::Delta());
    for (const Handle<SceneObject>& engine : m_engines)
        engine->SetLocalRotation(AroundAxis(Time::Now() * kPropellerSpeed, kForward));
    if (m_canJump && m_passenger && m_passenger->State() == EItemStates::Idle)
        Jump();
    if (m_playerJump)
        GiveCameraBack(false);
}

void Aircraft::WhenTriggerEntered(Collider& other) {
    if (!IsJumpZone(other))
        return;
    m_canJump = true;
    if (m_canvas)
        m_canvas->SetCanJump();
}

void Aircraft::WhenTriggerLeft(Collider& other) {
    if (!IsJumpZone(other))
        return;
    CallAfter(kDepartureTime, &Aircraft::Depart);
    if (!m_playerJump && m_canvas)
        m_canvas->OnPressJumpFromAir();
}

void Aircraft::Jump() {
    if (std::exchange(m_playerJump, true) || !m_passenger)
        return;
    SceneObject& player = m_passenger->Object();
    player.SetParent(m_playerParent.Get(), SceneObject::Keep::World);
    player.SetPosition(m_playerPos->Position());
    m_passenger->SetParachuteMode(true);
}

// At its usual distance the follow camera would sit inside the airframe while the passenger is still by the seat, and
// the hull would fill the screen; it keeps its far flight position until the view that it would have from its usual
// place, with the look as it is, holds no part of the aircraft nearer than kClearView.
void Aircraft::GiveCameraBack(bool now) {
    Camera3d* follow = m_passenger ? m_passenger->Camera3d() : nullptr;
    if (!follow || follow->Offset() != kFlightCameraOffset)
        return;
    const platform::Camera* camera = follow->Camera();
    const auto inSight = [&] {
        const View view{follow->PositionWith(m_cameraOffset), camera->Object().Rotation(),
                        Perspective(camera->fieldOfView, camera->Aspect(), camera->nearClip, kClearView)};
        return [eye = view.position, sight = Frustum(view.WorldToClip())](const Renderer* part) {
            const Bounds bounds = part->WorldBounds();
            const float distance = glm::distance(glm::clamp(eye, bounds.min, bounds.max), eye);
            return distance < kCameraClearance || (distance < kClearView && sight.Touches(bounds));
        };
    };
    if (now || !camera || std::ranges::none_of(Object().GetAllInChildren<Renderer>(), inSight()))
        follow->SetOffset(m_cameraOffset);
}

// A passenger that the server has not let out by now would otherwise be destroyed with the aircraft.
void Aircraft::Depart() {
    Jump();
    GiveCameraBack(true);
    Object().Destroy();
}

} // namespace qv
