#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/scene/Component.h"

namespace platform {

/// Plays one clip at a time until it ends or the source is disabled; a sound that does not repeat still rings out
/// then, so a button may close its own dialog. It keeps time by the clock, so it behaves the
/// same with and without a sound device. The fields may change while it plays; a new clip waits for the next Play.
class SoundSource : public Component {
public:
    explicit SoundSource(SoundClipPtr initialClip = {}) : clip(std::move(initialClip)) {}

    /// From the start, also when it is playing. Does nothing without a clip or while disabled.
    void Play();
    void Stop();
    bool IsPlaying() const;

    SoundClipPtr clip;
    float volume = 1;
    /// The playback speed.
    float pitch = 1;
    bool repeat = false;
    bool playOnEnable = false;
    /// Above 0 the sound comes from its object's position and fades to nothing at this distance from the listener.
    /// At 0 it is heard the same everywhere, as music and the interface are.
    float range = 0;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

/// The ears. Of several, the one enabled last hears; without any, sounds are heard from the world's origin.
class SoundListener : public Component {
public:
    /// The overall volume, 0..1.
    static float Volume();
    static void SetVolume(float volume);

    /// While paused every source stands still and is silent, and still counts as playing. Sounds that do not repeat
    /// are not started then, or they would all go off together when the pause ends.
    static bool IsPaused();
    static void SetPaused(bool paused);

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

} // namespace platform
