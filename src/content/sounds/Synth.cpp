/*
 * Renders layers sample by sample into a caller's buffer. For each sample, Add multiplies an
 * envelope by one value from Oscillate, which works from the running phase, the gliding frequency,
 * fresh noise and a filter that belongs to that one layer. Add sums into what is there, Echo
 * copies what is there when it is called, and Finish measures the whole buffer, so it belongs at
 * the end.
 */
#include "content/sounds/Synth.h"

#include "platform/audio/SoundClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace qv::content {
namespace {

constexpr float kRate = platform::SoundClip::kSampleRate;
constexpr float kReleaseSeconds = 0.02f;

std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

float Advance(float phase, float hertz) {
    phase += hertz / kRate;
    // One subtraction is enough only while hertz stays at or below the sample rate.
    return phase >= 1 ? phase - 1 : phase;
}

/// A refined parabola: within 0.1 % of a sine and several times as fast. The phase is in turns, 0..1.
float Sine(float phase) {
    // x runs from 1 to -1 over a turn. A quarter turn gives x = 0.5 and y = 1; an eighth gives y =
    // 0.75, which the last line corrects to about 0.708.
    const float x = 1 - 2 * phase;
    const float y = 4 * x * (1 - std::abs(x));
    return y + 0.225f * y * (std::abs(y) - 1);
}

/// A state-variable filter; it takes the edge off the bright waves and gives noise its colour.
struct Filter {
    float low = 0;
    float band = 0;

    void Feed(float input, float hertz, float damping) {
        // Capping the step keeps the feedback loop from blowing up at high cutoffs.
        const float step = std::min(2 * std::numbers::pi_v<float> * hertz / kRate, 0.95f);
        low += step * band;
        band += step * (input - low - damping * band);
    }
};

float Oscillate(Wave wave, float phase, float hertz, float noise, Filter& filter) {
    constexpr float kHarmonics = 6;
    switch (wave) {
    case Wave::Sine: return Sine(phase);
    case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
    case Wave::Square: filter.Feed(phase < 0.5f ? 1.0f : -1.0f, hertz * kHarmonics, 1.2f); return filter.low;
    case Wave::Saw: filter.Feed(2 * phase - 1, hertz * kHarmonics, 1.2f); return filter.low;
    // A narrower band passes less of the noise, so low frequencies are made up for.
    case Wave::Rumble: filter.Feed(noise, hertz, 1.2f); return filter.low * std::sqrt(kRate / 4 / hertz);
    case Wave::Hiss: filter.Feed(noise, hertz, 0.6f); return filter.band * std::sqrt(kRate / 8 / hertz);
    }
    return 0;
}

} // namespace

float Synth::NextNoise() {
    // Xorshift would stay at zero for good, which the constructor prevents by setting the lowest
    // bit. Read as signed and scaled by 2 to the -31, the state gives noise from -1 to 1.
    m_noise ^= m_noise << 13;
    m_noise ^= m_noise >> 17;
    m_noise ^= m_noise << 5;
    return static_cast<float>(static_cast<std::int32_t>(m_noise)) * 0x1p-31f;
}

void Synth::Add(const SoundLayer& layer) {
    const std::size_t count = SampleCount(layer.seconds);
    const float length = static_cast<float>(count);
    // A constant factor per sample glides evenly in pitch and arrives at toHz after count samples;
    // both frequencies must be above zero.
    const float glide = std::pow(layer.toHz / layer.fromHz, 1 / length);
    // Brings the level to gain times exp(-decay) by the end, so a decay of 5 leaves about 0.7 %.
    const float fade = std::exp(-layer.decay / length);
    const float attackStep = 1 / std::max(layer.attack * kRate, 1.0f);
    // A held layer lets go as slowly as it swelled, so that overlapping ones cross-fade.
    const float releaseStep = 1 / (std::max(layer.decay > 0 ? 0 : layer.attack, kReleaseSeconds) * kRate);

    float hertz = layer.fromHz;
    float level = layer.gain;
    float phase = 0;
    float tremoloPhase = 0;
    Filter filter;
    std::size_t out = SampleCount(layer.start) % m_samples.size();
    for (std::size_t i = 0; i < count; ++i) {
        const float position = static_cast<float>(i);
        // The smallest of full level, attack ramp and release ramp wins, so a layer starts at zero
        // and is close to zero when it stops, which avoids clicks.
        float envelope = level * std::min({1.0f, position * attackStep, (length - position) * releaseStep});
        if (layer.tremoloHz > 0) {
            envelope *= 0.6f + 0.4f * Sine(tremoloPhase);
            tremoloPhase = Advance(tremoloPhase, layer.tremoloHz);
        }
        m_samples[out] += envelope * Oscillate(layer.wave, phase, hertz, NextNoise(), filter);
        phase = Advance(phase, hertz);
        hertz *= glide;
        level *= fade;
        if (++out == m_samples.size())
            out = 0;
    }
}

void Synth::Echo(float delaySeconds, float gain) {
    // Works from a copy, so that the echo does not feed on itself. Rotating right wraps the tail
    // of a loop onto its start.
    std::vector<float> delayed(m_samples.begin(), m_samples.end());
    const auto delay = static_cast<std::ptrdiff_t>(SampleCount(delaySeconds) % delayed.size());
    std::ranges::rotate(delayed, delayed.end() - delay);
    for (std::size_t i = 0; i < delayed.size(); ++i)
        m_samples[i] += delayed[i] * gain;
}

void Synth::Finish(float peak, float drive) {
    // The floor keeps a silent buffer from dividing by zero.
    float loudest = 1e-6f;
    for (const float sample : m_samples)
        loudest = std::max(loudest, std::abs(sample));
    for (float& sample : m_samples) {
        const float unit = sample / loudest;
        // The loudest sample lands on peak for any drive, as unit 1 gives peak * drive / drive.
        // With drive 3 a unit of 0.5 becomes 1.5 / 2, or 0.75 of the peak.
        sample = peak * unit * drive / (1 + (drive - 1) * std::abs(unit));
    }
}

} // namespace qv::content
