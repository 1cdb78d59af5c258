#pragma once

#include "platform/core/Math.h"
#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

namespace platform {
class CanvasGroup;
}

// Small animations for widgets. They run on game time; under a canvas, world units are screen pixels.
namespace qv::Utils::UiAnim {

/// Slides a highlight along the x axis again and again.
class AnimBlink final : public Component {
public:
    void Play();

    /// The pause before each pass.
    float m_delay = 0;
    float m_speed = 0;
    Handle<SceneObject> m_blink;
    QV_REQUIRED(m_blink)
    float m_dist = 0;
    bool m_playOnStart = false;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override { Rewind(); }
    void Rewind();
    Routine Slide();

    /// Within its parent, so that it still holds after a layout has moved that.
    vec3 m_startPos;
};

/// Fades a canvas group in, or with `m_reverse` out. Disabling it jumps to the end.
class AnimFade final : public Component {
public:
    void Play();
    Handle<platform::CanvasGroup> CanvasGroup() const { return m_group; }

    bool m_playOnAwake = false;
    float m_animTime = 1;
    bool m_reverse = false;
    /// Turns round at each end and runs again.
    bool m_pinpong = false;
    /// Also raised for a run that is cut short.
    Signal<> m_onEnd;
    /// This object's own when left empty.
    Handle<platform::CanvasGroup> m_group;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void ShowProgress(float progress);
    Routine Fade();

    bool m_inAnim = false;
};

/// Moves from where its object was created to a target, or with `m_reverse` back. Disabling it undoes a run.
class AnimPos final : public Component {
public:
    void Play();
    /// Jumps to the start position or to the target.
    void ApplyPos(bool startPos) { ShowShare(startPos ? 0 : 1); }

    bool m_playOnAwake = false;
    float m_animTime = 1;
    bool m_reverse = false;
    Handle<SceneObject> m_target;
    /// Also raised for a run that is cut short.
    Signal<> m_onEnd;
    /// What moves; this object when left empty.
    Handle<SceneObject> m_group;
    QV_REQUIRED(m_target)

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void ShowShare(float share);
    Routine Move();

    bool m_inAnim = false;
    /// Within its parent, so that it still holds after a layout has moved that.
    vec3 m_startPos;
};

} // namespace qv::Utils::UiAnim
