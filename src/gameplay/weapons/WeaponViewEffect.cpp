/*
 * Shows what a shot looks and sounds like: muzzle particles, tracers, laser lines, sound and
 * impacts. A ray weapon calls BeginFire once, then SetMaxDist and OnShoot as it fires, and finally
 * EndFire, whose result tells the caller how long to keep the object. The two impact methods
 * change nothing in the effect and spawn separate objects, so TraiceBullet can call them on the
 * template.
 */
#include "gameplay/weapons/WeaponViewEffect.h"

#include "gameplay/battle/Factory.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/physics/Physics.h"
#include "staticdb/Enums.h"

namespace qv {

namespace {

constexpr float kImpactTime = 2;
constexpr float kBeamGrowTime = 0.2f;
constexpr float kBeamFullWidth = 3;

// An emitter that is already playing gets its burst by hand, with a count drawn from the burst's
// range; an idle one is simply started. Without a configured burst nothing happens.
void Burst(const Handle<ParticleEmitter>& emitter) {
    if (emitter->settings.bursts.empty())
        return;
    const ParticleBurst& burst = emitter->settings.bursts.front();
    if (emitter->IsPlaying())
        emitter->Emit(burst.maxCount == 1 ? 1 : Random::Shared().Range(burst.minCount, burst.maxCount));
    else
        emitter->Play();
}

void ShowImpact(const Template<>& effect, const RayHit& hit) {
    if (effect)
        effect.Instantiate(hit.point, Facing(hit.normal)).Destroy(kImpactTime);
}

} // namespace

void WeaponViewEffect::BeginFire() {
    m_inFire = true;
    if (m_linesStartAnim)
        for (const Handle<LineRenderer>& line : m_lines)
            StartRoutine(AnimateLaserStart(line));
}

void WeaponViewEffect::OnShoot() {
    std::ranges::for_each(m_particles, Burst);
    std::ranges::for_each(m_bullets, Burst);
    if (m_sound)
        m_sound->PlayOnce(true, 0);
}

void WeaponViewEffect::SetMaxDist(float distance) {
    for (const Handle<ParticleEmitter>& tracer : m_bullets) {
        ParticleSettings& settings = tracer->settings;
        // Fixed speed comes first, and the drift's length stands in when there is none. The
        // lifetime scale is then travel time: 50 units at a speed of 100 give 0.5. A tracer with
        // neither is left alone, which also avoids dividing by zero.
        const float speed = settings.speed.max > 0 ? settings.speed.max : glm::length(settings.drift.value_or(vec3()));
        if (speed > 0)
            settings.lifetimeScale = distance / speed;
    }
    for (const Handle<LineRenderer>& line : m_lines) {
        // Each line needs at least two points, as at() throws otherwise. Children of the line move
        // to its far end.
        line->points.at(1) = kForward * distance;
        for (SceneObject* child : line->Object().Children())
            child->SetLocalPosition(kForward * distance);
    }
}

bool WeaponViewEffect::NeedsRange() const {
    return !m_lines.empty() ||
           std::ranges::any_of(m_bullets, [](const Handle<ParticleEmitter>& tracer) { return tracer->IsEmitting(); });
}

float WeaponViewEffect::EndFire() {
    m_inFire = false;
    for (const Handle<ParticleEmitter>& emitter : m_particles)
        emitter->Stop();
    if (m_sound)
        m_sound->Stop();
    for (const Handle<LineRenderer>& line : m_lines)
        StartRoutine(AnimateLaserEnd(line));
    return kFadeTime;
}

void WeaponViewEffect::CreareGroundEffect(const RayHit& hit) const {
    ShowImpact(m_groundExplosion, hit);
}

void WeaponViewEffect::CreareHitEffect(int chankId, const RayHit& hit) const {
    const Factory& factory = Factory::Instance();
    if (m_groundExplosion)
        ShowImpact(chankId == int(StaticData::EChunks::BODY) ? factory.m_hitEffectBody : factory.m_hitEffectHead, hit);
}

// The handle is taken by value, so the routine keeps its own copy across the waits. The width
// grows evenly: 0.1 s in, it is 0.1 / 0.2 * 3 = 1.5.
Routine WeaponViewEffect::AnimateLaserStart(Handle<LineRenderer> laser) {
    for (const float start = Time::Now();;) {
        const float passed = Time::Now() - start;
        laser->widthMultiplier = passed / kBeamGrowTime * kBeamFullWidth;
        if (passed > kBeamGrowTime)
            break;
        co_await Wait::NextFrame();
    }
    laser->points.at(1) = {};
}

Routine WeaponViewEffect::AnimateLaserEnd(Handle<LineRenderer> laser) {
    const float start = Time::Now();
    for (float left = 1; left >= 0;) {
        co_await Wait::NextFrame();
        left = 1 - (Time::Now() - start) / m_linesEndAnimTime;
        // The last pass has a negative remainder and puts the alpha back to 1; the line is then
        // collapsed to no length.
        if (m_linesFadeAnim)
            laser->OwnMaterial().SetFloat("_Alpha", left < 0 ? 1 : left);
        else
            laser->widthMultiplier = left;
    }
    laser->points.at(1) = {};
}

} // namespace qv
