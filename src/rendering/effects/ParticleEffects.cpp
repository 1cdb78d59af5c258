/*
 * Three components that act on a particle emitter: one turns particles to face their motion, one
 * plays sounds as their number falls, and one freezes the emitter and later destroys its object.
 */
#include "rendering/effects/ParticleEffects.h"

namespace qv::Utils::Particles {

void AlignToDir::EachFrame() {
    constexpr float kLeastSquaredSpeed = 0.01f;
    ParticleEmitter& emitter = *m_particlesSystem;
    const std::span particles = emitter.Particles();
    for (Particle& particle : particles.first(std::min(particles.size(), kMostParticles))) {
        const vec3 direction = emitter.settings.drift ? emitter.Drift() : particle.velocity;
        // The limit is squared, so it means a speed of 0.1; slower particles keep their rotation,
        // as a direction near zero gives no usable facing.
        if (SquaredLength(direction) >= kLeastSquaredSpeed)
            particle.rotation = ToEuler(Facing(direction)) + vec3(0, m_addYrotation, 0);
    }
}

void PlaySoundOnParticleDeath::WhenStarted() {
    for (const auto& component : Object().Components())
        if (auto* source = dynamic_cast<SoundSource*>(component.get()))
            m_audio.emplace_back(source);
}

void PlaySoundOnParticleDeath::EachFrame() {
    const int count = m_particles->ParticleCount();
    // The exchange comes first so that the count is stored on every call. A drop from 5 to 3 plays
    // one sound, not two.
    if (count >= std::exchange(m_oldParticlesCount, count) || m_audio.empty())
        return;
    m_audio[m_oldAudioSource]->Play();
    // Takes the sources in turn; the check for an empty list above also keeps this from dividing
    // by zero.
    m_oldAudioSource = (m_oldAudioSource + 1) % m_audio.size();
}

void Snapshot::WhenStarted() {
    constexpr float kFrozenLifetime = 100;
    ParticleSettings& settings = m_particles->settings;
    settings.drift.reset();
    settings.lifetime = kFrozenLifetime;
    settings.rate = 0;
    StartRoutine(DestroyLater());
}

Routine Snapshot::DestroyLater() {
    co_await Wait::Seconds(m_lifeTime);
    // The emitter may have been destroyed during the wait.
    if (m_particles)
        m_particles->Object().Destroy();
}

} // namespace qv::Utils::Particles
