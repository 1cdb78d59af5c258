/*
 * Turns the preview from the pointer's offset since the press, and slowly by itself when left
 * alone. A press stores the pointer and the rotations that each later frame builds on, so rounding
 * does not add up during a drag.
 */
#include "ui/lobby/garage/CameraController.h"

#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace qv {
namespace {

vec2 PointerInViewport() {
    // As shares, half the screen's width is 0.5 at any resolution.
    return Input::PointerPosition() / vec2(Screen::Size());
}

} // namespace

void CameraController::WhenEnabled() {
    m_restRotation = m_cameraPivont->Rotation();
}

void CameraController::WhenDisabled() {
    m_bPress = false;
    if (m_cameraPivont)
        m_cameraPivont->SetRotation(m_restRotation);
}

void CameraController::OnPointerDown() {
    // A second press during a drag must not move its starting point.
    if (std::exchange(m_bPress, true))
        return;
    m_vStartPressPos = PointerInViewport();
    m_qStartRotation = m_cameraPivont->Rotation();
    if (!m_horizontalOnly)
        m_qStartRotationH = m_cameraPivontV->LocalRotation();
}

void CameraController::EachFrame() {
    constexpr float kRestSeconds = 2;
    constexpr float kDegreesPerSecond = -3;
    if (m_bPress)
        FollowDrag();
    else if (m_animate && Time::Now() - m_fChangeViewTime > kRestSeconds)
        m_cameraPivont->SetRotation(m_cameraPivont->Rotation() * AroundAxis(Time::Delta() * kDegreesPerSecond, kUp));
}

void CameraController::FollowDrag() {
    constexpr float kDegreesPerScreen = 300;
    constexpr float kLowestTilt = 25;
    constexpr float kHighestTilt = 85;
    const vec2 turn = (PointerInViewport() - m_vStartPressPos) * (m_invert ? -kDegreesPerScreen : kDegreesPerScreen);
    m_cameraPivont->SetRotation(m_qStartRotation * AroundAxis(turn.x, kUp));
    if (!m_horizontalOnly) {
        // From a tilt of 50, a turn.y of 30 would give 20 and is held at 25.
        const float pitch = glm::clamp(ToEuler(m_qStartRotationH).x - turn.y, kLowestTilt, kHighestTilt);
        m_cameraPivontV->SetLocalRotation(AroundAxis(pitch, kRight));
    }
    // Renewed for as long as the drag lasts, so the two seconds of rest count from its end.
    m_fChangeViewTime = Time::Now();
}

} // namespace qv
