/*
 * Composes the menu tune from a table of bars and renders it with Synth. Render first adds the
 * broken chords and melody of the whole table, then the echo, and then pads, bass and drums, so
 * the order of its two loops decides what echoes. MakeMenuMusic hands Render to a clip exactly as
 * long as the bars together, so notes that ring past the last bar wrap into the first.
 */
#include "content/sounds/MenuMusic.h"

#include "content/sounds/Synth.h"

#include <array>
#include <cmath>

namespace qv::content {
namespace {

// Seconds in an eighth note at 108 quarter notes a minute: 60 / 108 / 2 is about 0.278, which
// makes a bar about 2.22 s and the sixteen bars about 35.6 s.
constexpr float kEighth = 60.0f / 108 / 2;
constexpr int kEighthsPerBar = 8;

/// Notes are semitone numbers with middle C at 60.
struct Bar {
    int bass;
    std::array<int, 3> chord;
    std::array<int, kEighthsPerBar> melody;
};
// Zero can stand for silence because no melody in the table uses note 0.
constexpr int kRest = 0;

// clang-format off
constexpr Bar kBars[] = {
    {45, {57, 60, 64}, {76,  0,  0, 72,  0,  0, 69,  0}},
    {41, {57, 60, 65}, {72,  0,  0, 74,  0, 72, 69,  0}},
    {48, {55, 60, 64}, {67,  0,  0, 72,  0,  0, 76,  0}},
    {43, {55, 59, 62}, {74,  0,  0,  0,  0,  0, 71, 74}},
    {45, {57, 60, 64}, {76,  0,  0, 72,  0,  0, 69,  0}},
    {41, {57, 60, 65}, {72,  0,  0, 74,  0, 76, 77,  0}},
    {48, {55, 60, 64}, {76,  0,  0, 74,  0,  0, 72,  0}},
    {43, {55, 59, 62}, {74,  0,  0,  0,  0,  0,  0,  0}},
    {41, {57, 60, 65}, {81,  0, 79, 77,  0,  0, 72,  0}},
    {43, {55, 59, 62}, {79,  0, 77, 74,  0,  0, 71,  0}},
    {40, {55, 59, 64}, {76,  0, 79,  0, 76, 74,  0, 71}},
    {45, {57, 60, 64}, {72,  0,  0, 69,  0,  0, 72, 76}},
    {38, {57, 62, 65}, {77,  0,  0, 76,  0,  0, 74,  0}},
    {41, {57, 60, 65}, {72,  0, 74,  0, 77,  0, 81,  0}},
    {48, {55, 60, 64}, {79,  0,  0, 76,  0,  0, 72,  0}},
    {43, {55, 59, 62}, {74,  0,  0,  0, 71,  0,  0,  0}},
};
// clang-format on

constexpr float kBarSeconds = kEighth * kEighthsPerBar;

// Equal temperament around note 69 at 440 Hz: twelve semitones double the frequency, so 81 gives
// 880 and 60 gives about 261.6.
float Hertz(int note) {
    return 440 * std::exp2(static_cast<float>(note - 69) / 12);
}

void Pluck(Synth& synth, Wave wave, int note, float start, float seconds, float gain) {
    synth.Add({wave, Hertz(note), Hertz(note), seconds, gain, start, 0.006f, 4});
}

void AddTune(Synth& synth, const Bar& bar, float start) {
    constexpr std::array<std::size_t, kEighthsPerBar> kArpeggio = {0, 1, 2, 1, 0, 2, 1, 2};
    for (std::size_t step = 0; step < kEighthsPerBar; ++step) {
        const float at = start + kEighth * static_cast<float>(step);
        Pluck(synth, Wave::Triangle, bar.chord[kArpeggio[step]], at, 0.3f, 0.16f);
        if (const int note = bar.melody[step]; note != kRest) {
            Pluck(synth, Wave::Sine, note, at, 0.9f, 0.42f);
            // A quieter copy an octave up, short enough to colour only the onset of the note.
            Pluck(synth, Wave::Sine, note + 12, at, 0.25f, 0.1f);
        }
    }
}

void AddBacking(Synth& synth, const Bar& bar, float start) {
    // Each pad outlasts its bar by the swell. With decay 0, Synth::Add releases over the attack
    // time, so the old chord fades out in the same 0.3 s in which the next one fades in.
    constexpr float kSwell = 0.3f;
    for (const int note : bar.chord)
        synth.Add({Wave::Sine, Hertz(note), Hertz(note), kBarSeconds + kSwell, 0.07f, start, kSwell, 0});
    for (const float step : {0.0f, 3.0f, 6.0f})
        Pluck(synth, Wave::Triangle, bar.bass, start + step * kEighth, 0.7f, 0.42f);
}

void AddDrums(Synth& synth, float start) {
    for (int beat = 0; beat < 4; ++beat) {
        const float at = start + 2 * kEighth * static_cast<float>(beat);
        if (beat % 2 == 0)
            synth.Add({Wave::Sine, 130, 42, 0.16f, 0.45f, at});
        else
            synth.Add({Wave::Hiss, 1900, 1400, 0.11f, 0.13f, at});
        synth.Add({Wave::Hiss, 7000, 7000, 0.05f, 0.06f, at + kEighth});
    }
}

void Render(std::span<float> samples) {
    Synth synth(samples, 1);
    // The bar's index comes from its address, so the argument must be a reference into kBars and
    // not a copy.
    const auto startOf = [](const Bar& bar) { return kBarSeconds * static_cast<float>(&bar - kBars); };
    for (const Bar& bar : kBars)
        AddTune(synth, bar, startOf(bar));
    // Only the tune echoes; the rhythm section stays dry.
    synth.Echo(1.5f * kEighth, 0.28f);
    for (const Bar& bar : kBars) {
        AddBacking(synth, bar, startOf(bar));
        AddDrums(synth, startOf(bar));
    }
    synth.Finish(0.6f);
}

} // namespace

platform::SoundClipPtr MakeMenuMusic() {
    return std::make_shared<platform::SoundClip>("MenuMusic", kBarSeconds * std::size(kBars), Render);
}

} // namespace qv::content
