#pragma once

#include <cstdint>
#include <span>

namespace qv::content {

enum class Wave {
    Sine,
    Triangle,
    Square,
    Saw,
    Rumble, ///< Noise below the layer's frequency.
    Hiss,   ///< Noise around the layer's frequency.
};

/// One ingredient of a sound: a wave that glides between two frequencies, swells and dies away.
struct SoundLayer {
    Wave wave = Wave::Sine;
    float fromHz = 440;
    float toHz = 440;
    float seconds = 0.2f;
    float gain = 1;
    float start = 0;
    float attack = 0.002f;
    /// How steeply it dies away: 0 holds the level to the end, 5 is a drum hit.
    float decay = 5;
    /// Depth-one tremolo, for motors and sirens; 0 for none.
    float tremoloHz = 0;
};

/// Mixes layers into a buffer of samples. Whatever runs past the end wraps round to the start, which is what makes
/// loops seamless; one-shots are simply given a buffer that is long enough.
class Synth {
public:
    Synth(std::span<float> samples, std::uint32_t seed) : m_samples(samples), m_noise(seed * 2654435761u | 1u) {}

    void Add(const SoundLayer& layer);
    /// Adds one delayed, quieter copy of everything so far.
    void Echo(float delaySeconds, float gain);
    /// Scales to the given peak. A drive above 1 rounds the peaks off, which makes the sound denser.
    void Finish(float peak, float drive = 1);

private:
    float NextNoise();

    std::span<float> m_samples;
    std::uint32_t m_noise;
};

} // namespace qv::content
