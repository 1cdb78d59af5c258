/*
 * Runs three widget animations as routines: a highlight that slides and rewinds, a canvas group's
 * fade and a move to a target. Fade and move share one pattern: m_inAnim is true while a run is
 * under way, and it is cleared before m_onEnd is raised, both at a normal end and when disabling
 * cuts the run short.
 */
#include "ui/lobby/common/UiAnim.h"

#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Canvas.h"

namespace qv::Utils::UiAnim {
namespace {

/// A new widget may not have gone to its anchors yet.
vec3 SettledLocalPosition(const SceneObject& object) {
    if (auto* widget = object.Get<Widget>())
        widget->FollowAnchors();
    return object.LocalPosition();
}

} // namespace

void AnimBlink::Play() {
    // A pass already under way is stopped, so that two routines never push the highlight at once.
    StopRoutines();
    StartRoutine(Slide());
}

void AnimBlink::WhenCreated() {
    m_startPos = SettledLocalPosition(*m_blink);
}

void AnimBlink::WhenEnabled() {
    Rewind();
    if (m_playOnStart)
        Play();
}

void AnimBlink::Rewind() {
    if (m_blink)
        m_blink->SetLocalPosition(m_startPos);
}

Routine AnimBlink::Slide() {
    for (;;) {
        Rewind();
        co_await Wait::Seconds(m_delay);
        for (float travelled = 0; travelled <= m_dist;) {
            co_await Wait::NextFrame();
            const float step = Time::Delta() * m_speed;
            // Speed and distance are in world units: 300 a second over 100 units makes a pass of a
            // third of a second.
            m_blink->SetPosition(m_blink->Position() + kRight * step);
            travelled += step;
        }
    }
}

void AnimFade::Play() {
    StartRoutine(Fade());
}

void AnimFade::WhenEnabled() {
    StopRoutines();
    if (m_playOnAwake)
        Play();
}

void AnimFade::WhenDisabled() {
    StopRoutines();
    // Done even when no fade was running, so a disabled group rests at alpha 1, or at 0 with
    // m_reverse.
    ShowProgress(1);
    if (std::exchange(m_inAnim, false))
        m_onEnd.Raise();
}

void AnimFade::ShowProgress(float progress) {
    if (!m_group)
        m_group = Object().Get<platform::CanvasGroup>();
    m_group->SetAlpha(m_reverse ? 1 - progress : progress);
}

Routine AnimFade::Fade() {
    for (;;) {
        m_inAnim = true;
        const float start = Time::Now();
        for (float elapsed = 0; elapsed <= m_animTime; elapsed = Time::Now() - start) {
            ShowProgress(InverseLerp(0, m_animTime, elapsed));
            co_await Wait::NextFrame();
        }
        // The loop leaves once the time is exceeded, so its last value may fall short of the end.
        ShowProgress(1);
        // Cleared first: a listener that hides the object must not hear of the same end twice.
        m_inAnim = false;
        m_onEnd.Raise();
        // A listener may have disabled this object, and then the fade must not turn round.
        if (!m_pinpong || !IsRunning())
            co_return;
        m_reverse = !m_reverse;
    }
}

void AnimPos::Play() {
    StartRoutine(Move());
}

void AnimPos::WhenCreated() {
    m_startPos = SettledLocalPosition(Object());
}

void AnimPos::WhenEnabled() {
    StopRoutines();
    if (m_playOnAwake)
        Play();
}

void AnimPos::WhenDisabled() {
    StopRoutines();
    if (!std::exchange(m_inAnim, false))
        return;
    // Back to where the run began: the start position for a forward run, the target for a reversed
    // one.
    if (m_target)
        ApplyPos(!m_reverse);
    m_onEnd.Raise();
}

void AnimPos::ShowShare(float share) {
    if (!m_group)
        m_group = Object();
    const SceneObject* parent = Object().Parent();
    // The start is converted afresh for each step, so it follows a parent that moves during the
    // run.
    m_group->SetPosition(Lerp(parent ? parent->ToWorld(m_startPos) : m_startPos, m_target->Position(), share));
}

Routine AnimPos::Move() {
    m_inAnim = true;
    const float start = Time::Now();
    for (float elapsed = 0; elapsed <= m_animTime; elapsed = Time::Now() - start) {
        const float progress = InverseLerp(0, m_animTime, elapsed);
        ShowShare(m_reverse ? 1 - progress : progress);
        co_await Wait::NextFrame();
    }
    ApplyPos(m_reverse);
    m_inAnim = false;
    m_onEnd.Raise();
}

} // namespace qv::Utils::UiAnim
