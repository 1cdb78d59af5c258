/*
 * Plays clips on a sound source, either on request, in two kinds of loop, or when a body hits
 * something. The looper's ways of playing meet in PlayRandomClip, which picks the clip and starts
 * the source; the loops are routines that wait between calls to it.
 */
#include "rendering/effects/SoundEffects.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace qv::Utils {

SoundSource* SoundLooper::Audio() {
    if (!m_source)
        m_source = Object().Get<SoundSource>();
    return m_source.Get();
}

void SoundLooper::PlayOnce(bool restartIfPlay, float minDelay) {
    if (m_randomClips.empty() || !Audio())
        return;
    // The bound is inclusive: with `minDelay` 0, a second call at the same time value is still
    // refused.
    if ((m_source->IsPlaying() && !restartIfPlay) || Time::Now() - m_oldPlayOnceTime <= minDelay)
        return;
    PlayRandomClip();
    m_oldPlayOnceTime = Time::Now();
}

void SoundLooper::StartLoop() {
    if (m_looping || m_randomClips.empty() || !Audio())
        return;
    m_looping = true;
    PlayRandomClip();
    StartRoutine(ClipLengthLoop());
}

void SoundLooper::StopLoop() {
    if (std::exchange(m_looping, false))
        StopRoutines();
}

void SoundLooper::Stop() {
    StopRoutines();
    if (!Audio())
        return;
    m_source->repeat = false;
    if (m_forceStop)
        m_source->Stop();
}

void SoundLooper::WhenEnabled() {
    // A routine outlives the disabling of its component, and two timed loops would double the sound.
    Cancel(m_timedLoop);
    if (m_loop)
        m_timedLoop = StartRoutine(TimedLoop());
}

void SoundLooper::PlayRandomClip() {
    if (!Audio())
        return;
    // With an empty list the source plays the clip it already holds, so the timed loop works
    // without random clips.
    if (!m_randomClips.empty())
        m_source->clip = m_randomClips[Random::Shared().Range(0, static_cast<int>(m_randomClips.size()))];
    m_source->Play();
}

Routine SoundLooper::TimedLoop() {
    for (;;) {
        // The wait comes first: with `m_loopTime` 5, the first clip starts about 5 seconds after
        // enabling, not at once.
        co_await Wait::Seconds(m_loopTime);
        PlayRandomClip();
    }
}

Routine SoundLooper::ClipLengthLoop() {
    while (m_source && m_source->clip) {
        // Pitch changes the playing time: a 3 second clip at pitch 1.5 is over after 2 seconds.
        const float seconds = m_source->clip->Length() / m_source->pitch;
        co_await Wait::Seconds(seconds);
        PlayRandomClip();
    }
}

void Sound::PhysHitSound::WhenCollided(const Collision& collision) {
    if (!(m_collisionMask & LayerBit(collision.collider->Object().Layer())))
        return;
    m_player->clip = m_sound;
    m_player->Play();
}

} // namespace qv::Utils
