/*
 * Turns pointer drags into camera look and into the rotation of a previewed object. The first adds
 * up movements in a shared named input; the second works from what it noted at the press.
 */
#include "ui/battle/controls/DragControls.h"

#include "platform/core/Screen.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/input/NamedInputs.h"

namespace qv::Utils {

namespace {

constexpr float kLookPerPixel = 1.0f / 60;
constexpr float kTurnPerScreenWidth = -400;

vec3 ToViewport(vec3 screenPoint) {
    const Camera* camera = Camera::Main();
    return camera ? camera->ScreenToViewportPoint(screenPoint) : screenPoint / vec3(Screen::Size(), 1);
}

} // namespace

vec2 TouchCameraController::Delta() {
    return NamedInputs::LookDelta();
}

void TouchCameraController::SetDelta(vec2 delta) {
    NamedInputs::SetLookDelta(delta);
}

void TouchCameraController::OnDrag(const PointerEvent& event) {
    // Added, not set, so that several drags between two reads all count: 30 pixels give 0.5.
    SetDelta(Delta() + event.delta * kLookPerPixel);
}

void DragRotator::OnPointerDown(const PointerEvent& event) {
    // A second pointer cannot take over a running drag.
    if (std::exchange(m_bInGrag, true))
        return;
    m_pointerId = event.pointerId;
    m_startMousePos = vec3(event.position, 0);
    m_vStartPressPos = ToViewport(m_startMousePos);
    m_qStartRotation = m_rotateTarget->Rotation();
}

void DragRotator::OnPointerUp(const PointerEvent& event) {
    if (event.pointerId == m_pointerId)
        m_bInGrag = false;
}

void DragRotator::EachFrame() {
    if (!m_bInGrag)
        return;
    const float dragged = ToViewport(vec3(Input::PointerPosition(), 0)).x - m_vStartPressPos.x;
    // Starts from the rotation at the press, so errors don't pile up. Half a viewport's width
    // gives -200.
    m_rotateTarget->SetRotation(m_qStartRotation * AroundAxis(dragged * kTurnPerScreenWidth, kUp));
}

} // namespace qv::Utils
