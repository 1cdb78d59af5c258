/*
 * Plays clips through OpenAL on a fixed pool of sources, either on the speakers or into a loopback
 * device that renders on request. Both ways of opening go through State::Open, which makes the
 * context current for the calls that follow. Start takes a voice from the free list, Adjust
 * updates it while it sounds, and Stop or Release puts it back, so a voice in that list may still
 * be sounding. Sample data is uploaded once per clip and kept until the device goes.
 */
#include "platform/audio/SoundDevice.h"

#include "platform/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <unordered_map>

namespace platform {
namespace {

template <class Function>
Function Extension(const char* name) {
    return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
}

bool IsSounding(ALuint voice) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

} // namespace

struct SoundDevice::State {
    // Declared before the context and so destroyed after it: a device can't be closed while it
    // still has a context.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
    std::array<ALuint, kVoiceCount> voices{};
    std::vector<ALuint> freeVoices;
    // Holding the clip keeps it alive, so its address can't come back as the key of another clip.
    std::unordered_map<SoundClipPtr, ALuint> buffers;

    // Takes over the device, so that a failure further on closes it along with the state.
    static std::unique_ptr<State> Open(ALCdevice* device, const ALCint* attributes) {
        if (!device)
            return nullptr;
        auto state = std::make_unique<State>();
        state->device.reset(device);
        state->context.reset(alcCreateContext(device, attributes));
        if (!state->context || !alcMakeContextCurrent(state->context.get()))
            return nullptr;
        // The mixer works out the loudness; the device only pans.
        alDistanceModel(AL_NONE);
        alGenSources(kVoiceCount, state->voices.data());
        state->freeVoices.assign(state->voices.begin(), state->voices.end());
        return state;
    }

    ALuint BufferOf(const SoundClipPtr& clip) {
        ALuint& buffer = buffers[clip];
        // A new entry starts as 0, which is never the name of a generated buffer, so 0 means not
        // uploaded yet.
        if (buffer == 0) {
            const std::span samples = clip->Samples();
            alGenBuffers(1, &buffer);
            alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                         SoundClip::kSampleRate);
        }
        return buffer;
    }
};

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
    auto state = State::Open(alcOpenDevice(nullptr), nullptr);
    if (!state) {
        Log::Info("No sound device; playing in silence");
        return nullptr;
    }
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(state)));
}

std::unique_ptr<SoundDevice> SoundDevice::OpenCapture() {
    // Stereo floats, so that one frame fills exactly one vec2 in Capture.
    constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_STEREO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY,
                                  SoundClip::kSampleRate,
                                  0};
    // Without the extension `open` is null, and the null device then makes State::Open give up.
    const auto open = Extension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
    auto state = State::Open(open ? open(nullptr) : nullptr, kFormat);
    return std::unique_ptr<SoundDevice>(state ? new SoundDevice(std::move(state)) : nullptr);
}

SoundDevice::SoundDevice(std::unique_ptr<State> state) : m_state(std::move(state)) {}

// The sources go first, since a buffer still attached to one can't be deleted. The context must be
// let go before m_state destroys it.
SoundDevice::~SoundDevice() {
    alDeleteSources(kVoiceCount, m_state->voices.data());
    for (const auto& [clip, buffer] : m_state->buffers)
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

std::optional<SoundDevice::Voice> SoundDevice::Start(const SoundClipPtr& clip, float fromSeconds,
                                                     const VoiceState& state) {
    auto& freeVoices = m_state->freeVoices;
    if (freeVoices.empty())
        return {};
    // When all of them are still running out, the one released first has the least left to play.
    auto chosen = std::ranges::find_if_not(freeVoices, IsSounding);
    if (chosen == freeVoices.end())
        chosen = freeVoices.begin();
    const Voice voice = *chosen;
    freeVoices.erase(chosen);

    // A voice that is still ringing out has to stop first, because OpenAL refuses a new buffer on
    // a playing source.
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(m_state->BufferOf(clip)));
    alSourcef(voice, AL_SEC_OFFSET, fromSeconds);
    Adjust(voice, state);
    alSourcePlay(voice);
    return voice;
}

void SoundDevice::Adjust(Voice voice, const VoiceState& state) {
    alSourcef(voice, AL_GAIN, state.gain);
    alSourcef(voice, AL_PITCH, state.pitch);
    alSourcei(voice, AL_LOOPING, state.repeat ? AL_TRUE : AL_FALSE);
    // The device's own listener stays at the origin and looks along -z.
    alSource3f(voice, AL_POSITION, state.direction.x, state.direction.y, -state.direction.z);
}

void SoundDevice::Stop(Voice voice) {
    alSourceStop(voice);
    Release(voice);
}

// With looping left on, the voice would never run out. Adding it at the back keeps the list in
// order of release, which Start relies on when it falls back to the first.
void SoundDevice::Release(Voice voice) {
    alSourcei(voice, AL_LOOPING, AL_FALSE);
    m_state->freeVoices.push_back(voice);
}

std::vector<vec2> SoundDevice::Capture(float seconds) {
    // Half a second gives 11025 frames.
    std::vector<vec2> frames(static_cast<std::size_t>(seconds * SoundClip::kSampleRate), vec2(0));
    Extension<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT")(m_state->device.get(), frames.data(),
                                                              static_cast<ALCsizei>(frames.size()));
    return frames;
}

} // namespace platform
