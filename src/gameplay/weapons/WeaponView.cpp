/*
 * Animates a weapon model while it fires, with one routine whose branch depends on m_animType.
 * BeginFire starts it looping and PlayFireAnimation starts it for a single shot, while EndFire,
 * which also runs on disabling, stops it. Particle models stay out of that routine: WhenStarted
 * collects their emitters and SetModuleActive switches them.
 */
#include "gameplay/weapons/WeaponView.h"

#include "platform/core/Time.h"
#include "platform/particles/ParticleEmitter.h"

namespace qv::Core::Weapon {

namespace {

/// Runs from 0 up to `length` and back down.
float BackAndForth(float time, float length) {
    // With a length of 0.2, a time of 0.05 gives 0.05, 0.2 gives the peak of 0.2, and 0.3 is on
    // the way back at 0.1.
    return length - std::abs(Wrap(time, 2 * length) - length);
}

} // namespace

void WeaponView::Init(bool isRigth) {
    if (m_reflectModel && isRigth)
        m_reflectModel->SetLocalScale({1, 1, -1});
}

void WeaponView::WhenStarted() {
    if (m_animType != EWeaponAnimationType::PARTICLES)
        return;
    for (ParticleEmitter* emitter : m_animationElement->GetAllInChildren<ParticleEmitter>()) {
        m_arParticles.emplace_back(emitter);
        emitter->Object().SetActive(false);
        emitter->emissionEnabled = false;
    }
}

void WeaponView::EndFire() {
    StopRoutines();
    // The routine may have been stopped between hiding the part and showing it again.
    if (m_animType == EWeaponAnimationType::HIDE && m_animationElement)
        m_animationElement->SetActive(true);
}

void WeaponView::SetModuleActive(bool active) {
    for (const Handle<ParticleEmitter>& emitter : m_arParticles) {
        // Switching off only ends the emission and leaves the object active, so particles already
        // in the air are not cut off.
        if (active)
            emitter->Object().SetActive(true);
        emitter->emissionEnabled = active;
    }
}

Routine WeaponView::AnimateFire(bool loop) {
    using enum EWeaponAnimationType;
    co_await Wait::NextFrame();

    if (m_animType == MOVE_BACK) {
        for (const float start = Time::Now(); loop || Time::Now() - start <= 2 * m_animationTime;) {
            // The swing peaks at m_animationTime, not at 1: a power of 0.5 and a time of 0.2 move
            // the model by at most 0.1.
            Object().SetLocalPosition(kRight * m_animationPower * Clamp01(BackAndForth(Time::Now(), m_animationTime)));
            co_await Wait::NextFrame();
        }
    } else if (m_animType == SAW || (m_animType == ROTATE && loop)) {
        const Handle<SceneObject> part = m_animType == SAW ? m_animationElement->Children().at(0) : m_animationElement;
        const float degreesPerSecond = m_animType == SAW ? -m_animationTime : m_animationTime;
        // Has no end of its own; it turns until StopRoutines ends it.
        for (;;) {
            part->SetLocalRotation(AroundAxis(Time::Now() * degreesPerSecond, kForward));
            co_await Wait::NextFrame();
        }
    } else if (m_animType == HIDE) {
        m_animationElement->SetActive(false);
        co_await Wait::Seconds(m_animationTime);
        m_animationElement->SetActive(true);
    }
}

} // namespace qv::Core::Weapon
