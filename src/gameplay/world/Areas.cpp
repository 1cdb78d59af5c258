/*
 * Runs three kinds of map area that act by themselves. The radar zone reacts to colliders entering
 * and leaving, while the blinking view and the lighting area each run an endless routine. The
 * lighting area samples the camera about once a second and starts a fade only when m_bActive
 * flips, and that same flag ends a fade still running the other way.
 */
#include "gameplay/world/Areas.h"

#include "gameplay/avatars/Player.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Lighting.h"
#include "platform/graphics/Renderer.h"
#include "platform/physics/Collider.h"

namespace qv {

namespace {

constexpr float kBlinkShownTime = 0.5f;
constexpr float kBlinkHiddenTime = 5;
constexpr float kLookDistance = 25;
constexpr float kFadeStepTime = 0.05f;

// Objects that carry no item view of their own are passed over.
void HideFromRadar(const Collider& collider, bool hide) {
    if (auto* view = collider.Object().Get<LevelObjects::ItemView>())
        view->HideFromRadar(hide);
}

} // namespace

void EnamyRadarHideZone::WhenStarted() {
    const Handle<BoxCollider> box = Object().Get<BoxCollider>();
    box->SetTrigger(true);
}

void EnamyRadarHideZone::WhenTriggerEntered(Collider& other) {
    HideFromRadar(other, true);
}

void EnamyRadarHideZone::WhenTriggerLeft(Collider& other) {
    HideFromRadar(other, false);
}

Routine EnamyRadarView::Blink() {
    const Handle<MeshRenderer> mesh = Object().Get<MeshRenderer>();
    for (;;) {
        co_await Wait::Seconds(kBlinkShownTime);
        mesh->SetEnabled(false);
        co_await Wait::Seconds(kBlinkHiddenTime);
        mesh->SetEnabled(true);
    }
}

void LightingArea::WhenEnabled() {
    m_startColor = Environment::Current().ambientGround;
    StartRoutine(Watch());
}

Routine LightingArea::Watch() {
    co_await Wait::NextFrame();
    for (;;) {
        co_await Wait::Seconds(1);
        Check();
    }
}

void LightingArea::Check() {
    // The battle camera switches the main one off.
    const Camera* camera = Camera::Main() ? Camera::Main() : LevelObjects::Player::ActiveCamera();
    if (!camera)
        return;
    // Takes the point 25 units ahead of the camera and ignores height. With the camera at z 0
    // looking level along z and the area at z 30, the distance is 5, which is inside for a radius
    // of 6.
    const vec3 way = camera->Object().Position() + camera->Object().Forward() * kLookDistance - Object().Position();
    const bool inside = glm::length(vec2(way.x, way.z)) < m_fRadius;
    if (std::exchange(m_bActive, inside) != inside)
        StartRoutine(Fade(inside ? m_color : m_startColor, inside));
}

Routine LightingArea::Fade(Color target, bool inside) {
    co_await Wait::NextFrame();
    const float startTime = Time::Now();
    // Starting from the present light keeps an interrupted fade from jumping.
    const Color from = Environment::Current().ambientGround;
    for (float progress = 0; progress <= 1 && m_bActive == inside;) {
        co_await Wait::Seconds(kFadeStepTime);
        // The added 0.01 keeps the divisor above zero when m_fChangeTime is 0.
        progress = (Time::Now() - startTime) / (m_fChangeTime + 0.01f);
        Environment::Current().ambientGround = Lerp(from, target, progress);
    }
}

} // namespace qv
