#pragma once

#include "platform/audio/SoundSource.h"
#include "platform/particles/ParticleEmitter.h"

namespace qv::Utils::Particles {

/// Turns mesh particles to point the way they fly.
class AlignToDir : public Component {
public:
    /// Particles past this many keep their rotation.
    static constexpr std::size_t kMostParticles = 64;

    Handle<ParticleEmitter> m_particlesSystem;
    QV_REQUIRED(m_particlesSystem)
    /// Degrees added to the yaw.
    float m_addYrotation = 0;

private:
    void EachFrame() override;
};

/// Plays one sound in each frame in which particles died. The sources on its object take turns; without any it is
/// silent.
class PlaySoundOnParticleDeath : public Component {
public:
    Handle<ParticleEmitter> m_particles;
    QV_REQUIRED(m_particles)

private:
    void WhenStarted() override;
    void EachFrame() override;

    std::vector<Handle<SoundSource>> m_audio;
    int m_oldParticlesCount = 0;
    std::size_t m_oldAudioSource = 0;
};

/// Freezes a particle effect when it starts, and destroys the effect's object `m_lifeTime` seconds later.
class Snapshot : public Component {
public:
    Handle<ParticleEmitter> m_particles;
    QV_REQUIRED(m_particles)
    float m_lifeTime = 0;

private:
    void WhenStarted() override;
    Routine DestroyLater();
};

} // namespace qv::Utils::Particles
