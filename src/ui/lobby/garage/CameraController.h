#pragma once

#include "platform/scene/Component.h"

namespace qv {

/// Turns and tilts a preview's pivots under a drag, and keeps turning them slowly once the player has let go.
/// Disabling it turns the preview back to where it started.
class CameraController final : public Component {
public:
    // Bound to the touch area over the preview.
    void OnPointerDown();
    void OnPointerUp() { m_bPress = false; }

    /// Turned about the vertical axis.
    Handle<SceneObject> m_cameraPivont;
    /// Tilted; not needed with `m_horizontalOnly`.
    Handle<SceneObject> m_cameraPivontV;
    QV_REQUIRED(m_cameraPivont)
    bool m_invert = false;
    bool m_animate = true;
    bool m_horizontalOnly = false;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame() override;
    void FollowDrag();

    bool m_bPress = false;
    /// In shares of the screen.
    vec2 m_vStartPressPos;
    quat m_qStartRotation = kNoRotation;
    quat m_qStartRotationH = kNoRotation;
    quat m_restRotation = kNoRotation;
    float m_fChangeViewTime = 0;
};

} // namespace qv
