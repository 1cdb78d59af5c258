#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/core/Math.h"

#include <cstddef>
#include <memory>
#include <optional>

namespace platform {

/// Where sound goes: a fixed number of voices on an output. The application opens one and hands it to Use; until
/// then, and when there is none, sources play in silence. At most one device exists at a time. Main thread only.
class SoundDevice {
public:
    using Voice = unsigned;

    struct VoiceState {
        float gain = 1;
        float pitch = 1;
        bool repeat = false;
        /// As the listener sees it, x right and z ahead; zero for the middle of the head.
        vec3 direction{0};
    };

    static constexpr std::size_t kVoiceCount = 32;

    /// The system's default output. Null, with a line in the log, when there is none.
    static std::unique_ptr<SoundDevice> OpenSpeakers();
    /// An output that mixes only when Capture asks it to.
    static std::unique_ptr<SoundDevice> OpenCapture();
    /// Makes the sources of the running engine play on the device, which may be null. The engine owns it from here.
    static void Use(std::unique_ptr<SoundDevice> device);

    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    /// Empty when all voices are taken.
    std::optional<Voice> Start(const SoundClipPtr& clip, float fromSeconds, const VoiceState& state);
    void Adjust(Voice voice, const VoiceState& state);
    /// Cuts the voice off.
    void Stop(Voice voice);
    /// Lets the voice play to the end of its clip before it is used again.
    void Release(Voice voice);

    /// The next stretch of the mix of a capture output, left in x and right in y.
    std::vector<vec2> Capture(float seconds);

private:
    struct State;

    explicit SoundDevice(std::unique_ptr<State> state);

    std::unique_ptr<State> m_state;
};

} // namespace platform
