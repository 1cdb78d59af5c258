/*
 * Both components work through a repeating call that WhenStarted sets up.
 */
#include "rendering/effects/MotionEffects.h"

#include "platform/core/Time.h"
#include "platform/graphics/Renderer.h"

namespace qv::Utils {

void ConstRotation::WhenStarted() {
    constexpr float kPeriod = 0.02f;
    renderer = Object().Get<Renderer>();
    fOldTime = Time::Now();
    vEl = Object().LocalEuler();
    vAngl = {xangle, yangle, zangle};
    CallEvery(kPeriod, kPeriod, &ConstRotation::UpdateRotation);
}

void ConstRotation::UpdateRotation() {
    // Computed from the total time elapsed, so no error builds up and time off screen still
    // counts: at 90 degrees a second, 2 seconds add 180. An object without a renderer keeps
    // turning.
    if (!renderer || renderer->IsVisible())
        Object().SetLocalEuler(vEl + vAngl * (Time::Now() - fOldTime));
}

void AnimationHide::WhenStarted() {
    CallEvery(m_fTime, m_fTime, &AnimationHide::AnimateHide);
}

void AnimationHide::AnimateHide() {
    m_content->SetActive(!m_content->IsActiveInScene());
}

} // namespace qv::Utils
