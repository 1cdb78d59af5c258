#pragma once

#include "platform/widgets/Pointers.h"

namespace qv::Utils {

/// Turns drags on its widget into the look delta of the battle camera.
class TouchCameraController : public Component, public DragListener {
public:
    /// What has been dragged since the camera last set it to zero.
    static vec2 Delta();
    static void SetDelta(vec2 delta);

    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { SetDelta({}); }
};

/// Turns a previewed object about its vertical axis while a pointer is dragged across its widget or collider.
class DragRotator : public Component, public PointerListener {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Handle<SceneObject> m_rotateTarget;
    QV_REQUIRED(m_rotateTarget)

private:
    void EachFrame() override;
    void WhenDisabled() override { m_bInGrag = false; }

    bool m_bInGrag = false;
    int m_pointerId = kMousePointer;
    quat m_qStartRotation = kNoRotation;
    vec3 m_startMousePos;
    /// The press as a viewport point.
    vec3 m_vStartPressPos;
};

} // namespace qv::Utils
