#pragma once

#include "platform/scene/Component.h"

namespace platform {
class Renderer;
}

namespace qv::Utils {

/// Spins its object at a constant speed. It rests while the object's own renderer is off screen.
class ConstRotation : public Component {
public:
    ConstRotation() = default;
    ConstRotation(float x, float y, float z) : xangle(x), yangle(y), zangle(z) {}

    /// Degrees a second about the local axes, read at the start.
    float xangle = 0;
    float yangle = 0;
    float zangle = 0;

private:
    void WhenStarted() override;
    void UpdateRotation();

    /// The Euler angles at the start.
    vec3 vEl;
    vec3 vAngl;
    float fOldTime = 0;
    Handle<Renderer> renderer;
};

/// Switches an object on and off at a fixed period.
class AnimationHide : public Component {
public:
    float m_fTime = 0;
    Handle<SceneObject> m_content;
    QV_REQUIRED(m_content)

private:
    void WhenStarted() override;
    void AnimateHide();
};

} // namespace qv::Utils
