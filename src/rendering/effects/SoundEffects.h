#pragma once

#include "platform/audio/SoundSource.h"
#include "platform/core/BlockPool.h"

namespace qv::Utils {

/// Plays random clips on the sound source of its object: as one-shots, at a fixed period, or back to back.
class SoundLooper : public Component {
public:
    /// Plays nothing while the source plays, unless `restartIfPlay`, nor within `minDelay` seconds of the last one.
    void PlayOnce(bool restartIfPlay, float minDelay);
    /// Plays one clip after another until StopLoop.
    void StartLoop();
    /// Lets the current clip finish.
    void StopLoop();
    /// Ends both loops; with `m_forceStop`, the sound too.
    void Stop();

    /// Null when the object has none.
    SoundSource* Audio();

    /// Whether to play a clip every `m_loopTime` seconds while enabled.
    bool m_loop = true;
    float m_loopTime = 0;
    /// From the shared block lists, as a looper is made with every fire effect.
    std::vector<SoundClipPtr, PoolAllocator<SoundClipPtr>> m_randomClips;
    bool m_forceStop = false;

private:
    void WhenEnabled() override;

    void PlayRandomClip();
    Routine TimedLoop();
    Routine ClipLengthLoop();

    Handle<SoundSource> m_source;
    bool m_looping = false;
    float m_oldPlayOnceTime = 0;
    TaskId m_timedLoop = TaskId::None;
};

namespace Sound {

/// Plays a sound when its object starts to touch something on one of the given layers.
class PhysHitSound : public Component {
public:
    void WhenCollided(const Collision& collision) override;

    Handle<SoundSource> m_player;
    SoundClipPtr m_sound;
    QV_REQUIRED(m_player, m_sound)
    LayerMask m_collisionMask = 0;
};

} // namespace Sound
} // namespace qv::Utils
