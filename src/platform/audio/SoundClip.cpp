/*
 * Turns a generator's float wave into 16-bit samples on the first call of Samples and keeps them.
 */
#include "platform/audio/SoundClip.h"

#include <algorithm>
#include <cmath>

namespace platform {

// At least one sample long, because an empty m_samples means not computed yet.
SoundClip::SoundClip(std::string name, float seconds, Generator generator)
    : m_name(std::move(name)), m_length(std::max(seconds, 1.0f / kSampleRate)), m_generator(std::move(generator)) {}

const std::vector<std::int16_t>& SoundClip::Samples() const {
    if (m_samples.empty()) {
        std::vector<float> wave(static_cast<std::size_t>(std::lround(m_length * kSampleRate)));
        if (m_generator)
            m_generator(wave);
        m_samples.resize(wave.size());
        std::ranges::transform(wave, m_samples.begin(), [](float value) {
            // 0.5 becomes 16383; the clamp keeps louder values from overflowing.
            return static_cast<std::int16_t>(std::clamp(value, -1.0f, 1.0f) * INT16_MAX);
        });
    }
    return m_samples;
}

} // namespace platform
