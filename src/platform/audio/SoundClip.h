#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

/// A mono sound whose samples are computed when they are first needed, so a clip costs nothing until it is heard.
/// Shared between sources through SoundClipPtr. Main thread only.
class SoundClip {
public:
    static constexpr int kSampleRate = 22050;

    /// Fills a silent buffer of the clip's length with values in -1..1.
    using Generator = std::function<void(std::span<float> samples)>;

    SoundClip(std::string name, float seconds, Generator generator);

    const std::string& Name() const { return m_name; }
    /// Seconds at pitch 1.
    float Length() const { return m_length; }
    const std::vector<std::int16_t>& Samples() const;

private:
    std::string m_name;
    float m_length;
    Generator m_generator;
    mutable std::vector<std::int16_t> m_samples;
};

using SoundClipPtr = std::shared_ptr<const SoundClip>;

} // namespace platform
