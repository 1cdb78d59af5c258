/*
 * Keeps a list of playing sounds and their positions, so that they advance and end whether or not
 * a voice carries them. Sources and listeners work through one shared mixer: Play and Stop edit
 * its list, KeepTime moves the positions on, and AssignVoices works out the loudness and hands the
 * voices round. A sound that loses its voice to louder ones stays in the list, and when it gets
 * one again it starts from the position reached by then.
 */
#include "platform/audio/SoundSource.h"

#include "platform/audio/SoundDevice.h"
#include "platform/core/RunLocal.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"

#include <algorithm>

namespace platform {
namespace {

constexpr float kInaudible = 0.002f;

// Keeps the pitch within 0.01..8, so that every source moves forward; a NaN fails the comparison
// and gives 0.01.
float PitchOf(const SoundSource& source) {
    return source.pitch > 0.01f ? std::min(source.pitch, 8.0f) : 0.01f;
}

/// Keeps time for every playing source and gives the device's voices to the loudest.
class Mixer : public Tracked {
public:
    Mixer() {
        Engine::On(Phase::Input).Add(this, &Mixer::KeepTime);
        Engine::On(Phase::Effects).Add(this, &Mixer::AssignVoices);
    }

    void Start(const SoundSource& source) {
        // The last sound of rapid fire rings out beneath the next instead of being cut off with a click.
        Stop(source, Ending::RingOut);
        // While paused, a sound that plays once is not queued, so it is not heard late; a
        // repeating one waits at position 0 for the pause to end.
        if (!paused || source.repeat)
            m_playing.push_back({&source, source.clip});
    }

    enum class Ending { Cut, RingOut };
    void Stop(const SoundSource& source, Ending ending) {
        const auto found = std::ranges::find(m_playing, &source, &Playback::source);
        if (found == m_playing.end())
            return;
        // A repeating sound is cut even when asked to ring out, since it would otherwise run on to
        // the end of its loop.
        DropVoice(*found, source.repeat ? Ending::Cut : ending);
        m_playing.erase(found);
    }

    bool IsPlaying(const SoundSource& source) const {
        return std::ranges::find(m_playing, &source, &Playback::source) != m_playing.end();
    }

    void SetDevice(std::unique_ptr<SoundDevice> device) {
        // The voices belong to the old device, so they are given back while it still exists. The
        // positions stay, and AssignVoices next starts the sounds on the new device.
        DropVoices();
        m_device = std::move(device);
    }

    // The one enabled last hears; when it is disabled, the one before it takes over.
    std::vector<const SoundListener*> listeners;
    float volume = 1;
    bool paused = false;

private:
    struct Playback {
        const SoundSource* source;
        SoundClipPtr clip;
        float position = 0;
        std::optional<SoundDevice::Voice> voice{};
        SoundDevice::VoiceState state{};
    };

    /// Runs in the input phase, which is the only one that goes on while the application is in the background.
    void KeepTime() {
        // Taken before the pause check, so that paused time is not added to the positions on
        // resuming.
        const float elapsed = static_cast<float>(Time::Real() - std::exchange(m_lastTime, Time::Real()));
        if (paused || Engine::IsPaused())
            return DropVoices();
        for (Playback& playback : m_playing) {
            playback.position += elapsed * PitchOf(*playback.source);
            if (playback.source->repeat)
                playback.position = Wrap(playback.position, playback.clip->Length());
            else if (HasEnded(playback))
                DropVoice(playback, Ending::RingOut);
        }
        // Ended entries have given up their voice above; erasing one that still held it would lose
        // that voice to the pool.
        std::erase_if(m_playing, HasEnded);
    }

    static bool HasEnded(const Playback& playback) {
        return !playback.source->repeat && playback.position >= playback.clip->Length();
    }

    void AssignVoices() {
        if (!m_device || paused)
            return;
        for (Playback& playback : m_playing)
            playback.state = Hear(*playback.source);
        // Of two equally loud sounds, the one that has a voice keeps it.
        std::ranges::sort(m_playing, std::greater(),
                          [](const Playback& entry) { return std::pair(entry.state.gain, entry.voice.has_value()); });
        // Quietest first, so that their voices are free when the loud ones ask.
        for (std::size_t rank = m_playing.size(); rank-- > 0;) {
            Playback& playback = m_playing[rank];
            if (rank >= SoundDevice::kVoiceCount || playback.state.gain < kInaudible)
                DropVoice(playback, Ending::Cut);
            else if (playback.voice)
                m_device->Adjust(*playback.voice, playback.state);
            else
                playback.voice = m_device->Start(playback.clip, playback.position, playback.state);
        }
    }

    SoundDevice::VoiceState Hear(const SoundSource& source) const {
        SoundDevice::VoiceState state{Clamp01(source.volume) * volume, PitchOf(source), source.repeat};
        if (source.range > 0) {
            vec3 offset = source.Object().Position();
            // Without a listener the ears are at the world's origin, unturned.
            if (!listeners.empty()) {
                const SceneObject& ears = listeners.back()->Object();
                offset = glm::inverse(ears.Rotation()) * (offset - ears.Position());
            }
            // With range 10 and distance 5, closeness is 0.5 and the gain falls to a quarter; from
            // the range outwards it is 0.
            const float closeness = 1 - Clamp01(glm::length(offset) / source.range);
            state.gain *= closeness * closeness;
            state.direction = offset;
        }
        // A NaN gain would break the ordering that the sort needs, so such a sound counts as
        // silent and gets no voice.
        return IsFinite(state.direction) && std::isfinite(state.gain) ? state : SoundDevice::VoiceState{.gain = 0};
    }

    // A voice is held only while there is a device, since AssignVoices needs one to hand it out
    // and SetDevice drops all voices first. Clearing the voice here makes a second drop do
    // nothing.
    void DropVoice(Playback& playback, Ending ending) {
        const auto voice = std::exchange(playback.voice, std::nullopt);
        if (voice && ending == Ending::Cut)
            m_device->Stop(*voice);
        else if (voice)
            m_device->Release(*voice);
    }

    void DropVoices() {
        for (Playback& playback : m_playing)
            DropVoice(playback, Ending::Cut);
    }

    std::unique_ptr<SoundDevice> m_device;
    std::vector<Playback> m_playing;
    double m_lastTime = Time::Real();
};

RunLocal<Mixer> s_mixer;

} // namespace

void SoundDevice::Use(std::unique_ptr<SoundDevice> device) {
    s_mixer->SetDevice(std::move(device));
}

void SoundSource::Play() {
    if (clip && IsRunning())
        s_mixer->Start(*this);
}

void SoundSource::Stop() {
    s_mixer->Stop(*this, Mixer::Ending::Cut);
}

bool SoundSource::IsPlaying() const {
    return s_mixer->IsPlaying(*this);
}

void SoundSource::WhenEnabled() {
    if (playOnEnable)
        Play();
}

void SoundSource::WhenDisabled() {
    s_mixer->Stop(*this, Mixer::Ending::RingOut);
}

float SoundListener::Volume() {
    return s_mixer->volume;
}

void SoundListener::SetVolume(float volume) {
    s_mixer->volume = Clamp01(volume);
}

bool SoundListener::IsPaused() {
    return s_mixer->paused;
}

// Sounding voices are cut at the next KeepTime, not here.
void SoundListener::SetPaused(bool paused) {
    s_mixer->paused = paused;
}

void SoundListener::WhenEnabled() {
    s_mixer->listeners.push_back(this);
}

void SoundListener::WhenDisabled() {
    std::erase(s_mixer->listeners, this);
}

} // namespace platform
