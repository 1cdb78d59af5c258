/*
 * Plays a synthesised sine tone through sources and checks their timing, loudness, direction and
 * share of the voices. Tests that listen open a capturing device first and read it through
 * Loudness, which runs a frame, lets the gains settle and returns the left and right peaks.
 * Without a device the sources still count time, and renderCount tells whether the tone was
 * synthesised at all.
 */
#include "platform/audio/SoundDevice.h"
#include "platform/audio/SoundSource.h"
#include "support/EngineTest.h"
#include "support/PhysicsScene.h"

namespace qv {
namespace {

class SoundTest : public EngineTest {
protected:
    SoundSource& AddSource(vec3 position = {}) { return ObjectAt(position).Add<SoundSource>(tone); }

    // The raw pointer must be taken before the move hands the device over. A failed ASSERT leaves
    // just this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void OpenDevice() {
        auto opened = SoundDevice::OpenCapture();
        ASSERT_TRUE(opened);
        device = opened.get();
        SoundDevice::Use(std::move(opened));
    }

    /// The peak of each channel once the device has glided to the latest gains.
    vec2 Loudness() {
        Step();
        // This stretch is thrown away because the gains are still gliding in it; the next 0.02
        // seconds are measured.
        device->Capture(0.1f);
        vec2 peak(0);
        for (const vec2& frame : device->Capture(0.02f))
            peak = glm::max(peak, glm::abs(frame));
        return peak;
    }

    int renderCount = 0;
    SoundClipPtr tone = std::make_shared<SoundClip>("Tone", 1, [this](std::span<float> samples) {
        ++renderCount;
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.5f * std::sin(static_cast<float>(i) * 2 * kPi / 50);
    });
    SoundDevice* device = nullptr;
};

TEST_F(SoundTest, WithoutADeviceSourcesKeepTimeAndNothingIsSynthesised) {
    SoundSource &plain = AddSource(), &fast = AddSource(), &looped = AddSource();
    fast.pitch = 2;
    looped.repeat = true;
    for (SoundSource* source : {&plain, &fast, &looped})
        source->Play();
    // At pitch 2 the one-second tone lasts 0.5 seconds and is over; at pitch 1 it has 0.4 left,
    // which the pause must preserve.
    Advance(0.6);
    EXPECT_FALSE(fast.IsPlaying());

    SoundListener::SetPaused(true);
    fast.Play();
    Advance(5);
    EXPECT_FALSE(fast.IsPlaying());
    EXPECT_TRUE(plain.IsPlaying());
    SoundListener::SetPaused(false);
    Advance(0.5);
    EXPECT_FALSE(plain.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());
    looped.Object().SetActive(false);
    EXPECT_FALSE(looped.IsPlaying());
    EXPECT_EQ(renderCount, 0);
}

TEST_F(SoundTest, VolumesPauseAndStopReachTheOutput) {
    ASSERT_NO_FATAL_FAILURE(OpenDevice());
    SoundSource& music = AddSource();
    music.repeat = true;
    music.Play();
    const float full = Loudness().x;
    EXPECT_GT(full, 0.1f);

    music.volume = 0.5f;
    SoundListener::SetVolume(0.5f);
    // The volumes of source and listener multiply: 0.5 times 0.5 is a quarter.
    EXPECT_NEAR(Loudness().x, full / 4, 0.01f);
    for (const auto pause : {&SoundListener::SetPaused, &Engine::SetPaused}) {
        pause(true);
        EXPECT_LT(Loudness().x, 0.001f);
        pause(false);
        EXPECT_NEAR(Loudness().x, full / 4, 0.01f);
    }
    music.Stop();
    EXPECT_LT(Loudness().x, 0.001f);
    EXPECT_EQ(renderCount, 1);
}

TEST_F(SoundTest, APositionedSoundComesFromItsSideAndFadesWithDistance) {
    ASSERT_NO_FATAL_FAILURE(OpenDevice());
    SceneObject& ears = ObjectAt({100, 0, 0}).Add<SoundListener>().Object();
    SoundSource& engineNoise = AddSource({105, 0, 0});
    engineNoise.range = 50;
    engineNoise.repeat = true;
    engineNoise.Play();
    const vec2 near = Loudness();
    EXPECT_GT(near.y, 2 * near.x);

    // Turned round and 25 units away, the listener has the source on its left and weaker. From the
    // origin it is 105 away, beyond its range of 50.
    ears.Place({80, 0, 0}, FromEuler(0, 180, 0));
    const vec2 turnedAndFar = Loudness();
    EXPECT_GT(turnedAndFar.x, 2 * turnedAndFar.y);
    EXPECT_LT(turnedAndFar.x, near.y / 2);
    ears.SetPosition({});
    EXPECT_LT(glm::length(Loudness()), 0.001f);
}

TEST_F(SoundTest, TheLoudestSoundsGetTheVoices) {
    ASSERT_NO_FATAL_FAILURE(OpenDevice());
    // Twice as many whispers as there are voices, so the full tone added later must win a voice
    // against them.
    for (std::size_t i = 0; i < 2 * SoundDevice::kVoiceCount; ++i) {
        SoundSource& whisper = AddSource();
        whisper.volume = 0.003f;
        whisper.Play();
    }
    const float murmur = Loudness().x;
    AddSource().Play();
    EXPECT_GT(Loudness().x, 3 * murmur);
}

} // namespace
} // namespace qv
